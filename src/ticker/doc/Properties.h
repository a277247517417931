#pragma once

#include "common/Helpers.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FpropertyBaseClass;

// Told of every change of a setting's value (the document that holds the setting).
class SettingObserver {
public:
    virtual ~SettingObserver() = default;
    virtual void SettingValueChanged(FpropertyBaseClass& setting) = 0;
};

// One named, typed ticker setting. It keeps the attribute line that the settings file
// carries for it always up to date. A setting knows nothing of controls: the Designer binds
// it to one (ticker/SettingBinding.h).
class FpropertyBaseClass {
public:
    FpropertyBaseClass(const QString& prefix, const QString& suffix);
    virtual ~FpropertyBaseClass() = default;
    FpropertyBaseClass(const FpropertyBaseClass&) = delete;
    FpropertyBaseClass& operator=(const FpropertyBaseClass&) = delete;

    const QString& GetAttributeText() const { return AttributeText; }
    void RebuildAttributeText();
    void SetInt(int n);
    int GetInt() const { return IntValue; }
    void SetText(const QString& s);

    // The attribute's name ("mainwidth"), taken from the prefix.
    QString Name() const;
    const QString& GetValueText() const { return ValueText; }
    // Takes a value in the form GetValueText gives it (how undo puts a setting back).
    virtual void SetValueText(const QString& text) { SetText(text); }
    // The class's name, as the message about a missing control names it.
    virtual const char* ClassName() const { return "FpropertyBaseClass"; }
    // Who is told when the value changes (none: nobody).
    void SetObserver(SettingObserver* observer) { m_observer = observer; }

protected:
    // The value as it stands between the quotes of the attribute line.
    virtual QString FileValue() const { return ValueText; }

    TColor ColorValue = colors::Black;
    bool BoolValue = false;
    int IntValue = 0;
    QString AttributeText;
    QString ValueText;
    QString Prefix;
    QString Suffix;

private:
    SettingObserver* m_observer = nullptr;
};

class FpropertyIntClass : public FpropertyBaseClass {
public:
    using FpropertyBaseClass::FpropertyBaseClass;
    void SetValueText(const QString& text) override { SetInt(text.toInt()); }
    const char* ClassName() const override { return "FpropertyIntClass"; }
};

// Text values are kept as typed; the attribute line carries them escaped so that every
// settings file written is well-formed XML (text without the five special characters is
// written unchanged).
class FpropertyStringClass : public FpropertyBaseClass {
public:
    using FpropertyBaseClass::FpropertyBaseClass;
    const QString& GetText() const { return ValueText; }
    const char* ClassName() const override { return "FpropertyStringClass"; }

protected:
    QString FileValue() const override;
};

class FpropertyBooleanClass : public FpropertyBaseClass {
public:
    using FpropertyBaseClass::FpropertyBaseClass;
    void SetBool(bool b);
    bool GetBool() const { return BoolValue; }
    void SetValueText(const QString& text) override { SetBool(text == QLatin1String("true")); }
    const char* ClassName() const override { return "FpropertyBooleanClass"; }
};

class FpropertyColorClass : public FpropertyBaseClass {
public:
    using FpropertyBaseClass::FpropertyBaseClass;
    void SetColor(TColor c);
    TColor GetColor() const { return ColorValue; }
    void SetValueText(const QString& text) override;
    const char* ClassName() const override { return "FpropertyColorClass"; }
};

// A choice among fixed items ("HTML5", "Flash"). The value is the item's index; the file
// form is the item's lower-case text.
class FpropertyChoiceClass : public FpropertyBaseClass {
public:
    FpropertyChoiceClass(const QString& prefix, const QString& suffix, QStringList items);
    void SetChoice(int index);
    int GetChoice() const { return IntValue; }
    void SetValueText(const QString& text) override;
    const QStringList& Items() const { return m_items; }
    const char* ClassName() const override { return "FpropertyChoiceClass"; }

private:
    QStringList m_items;
};

using SettingList = std::vector<std::unique_ptr<FpropertyBaseClass>>;

// The setting as its kind, or null when it is none or of another kind.
template <class T> T* SettingAs(FpropertyBaseClass* setting)
{
    return dynamic_cast<T*>(setting);
}

// The settings of one panel in file order, each made from its attribute name. Both panels
// of a ticker (the ticker and its entry style) keep theirs in one of these.
class SettingTable {
public:
    template <class T, class... Extra> T* Add(const QString& name, Extra&&... extra)
    {
        auto setting = std::make_unique<T>(name + QStringLiteral("=\""), QStringLiteral("\""),
                                           std::forward<Extra>(extra)...);
        T* raw = setting.get();
        m_settings.push_back(std::move(setting));
        return raw;
    }
    const SettingList& All() const { return m_settings; }
    // Every setting of the table tells this observer of its changes.
    void SetObserver(SettingObserver* observer);
    FpropertyBaseClass* Find(const QString& name) const;
    // The attribute lines of every setting in order.
    QString AttributeText() const;

private:
    SettingList m_settings;
};
