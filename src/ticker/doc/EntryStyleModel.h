#pragma once

#include "common/Helpers.h"
#include "ticker/doc/FontSpec.h"
#include "ticker/doc/Pictures.h"
#include "ticker/doc/Properties.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class DocumentHost;
class XmlNode;

// A button picture of the entry box (next / back): the built-in one, or a picture file. The
// Designer never shows it; the output set copies a picture file and the browser player shows
// it. The built-in picture belongs to whoever draws it (ticker/draw/Drawing.h).
class FblogImage {
public:
    void UseBuiltIn()
    {
        m_picture = nullptr;
        m_custom = false;
    }
    // A picture file's picture; null when the file did not decode.
    void SetPicture(PictureHandle picture)
    {
        m_picture = std::move(picture);
        m_custom = true;
    }
    bool IsBuiltIn() const { return !m_custom; }
    // The picture file's picture; null for the built-in picture or a file that did not decode.
    const PictureHandle& Picture() const { return m_picture; }

    QString FileName; // image file name without folder, as the settings file stores it
    QString FullPath; // where the output set copies it from

private:
    PictureHandle m_picture;
    bool m_custom = false;
};

// One entry font: the face, size and style, and its colour.
struct EntryFont {
    FontSpec Font;
    TColor Color = colors::Black;
};

// The entry style's values: how one news entry looks. Its settings, its five fonts, its
// button pictures and its background picture; the Designer's entry panel is a view of it.
class EntryStyleModel {
public:
    explicit EntryStyleModel(DocumentHost& host);
    // The host that hears of problems from now on.
    void SetHost(DocumentHost& host) { m_host = &host; }

    // The entry settings in file order.
    const SettingList& Settings() const { return m_settings.All(); }
    FpropertyBaseClass* Setting(const QString& name) const { return m_settings.Find(name); }
    FpropertyIntClass* IntSetting(const QString& name) const
    {
        return SettingAs<FpropertyIntClass>(Setting(name));
    }
    FpropertyBooleanClass* BoolSetting(const QString& name) const
    {
        return SettingAs<FpropertyBooleanClass>(Setting(name));
    }
    FpropertyColorClass* ColorSetting(const QString& name) const
    {
        return SettingAs<FpropertyColorClass>(Setting(name));
    }
    FpropertyStringClass* StringSetting(const QString& name) const
    {
        return SettingAs<FpropertyStringClass>(Setting(name));
    }

    // Every entry setting tells this observer of its changes.
    void SetObserver(SettingObserver* observer) { m_settings.SetObserver(observer); }

    // Fonts by number: 1 title, 2 author, 3 date, 4 text, 5 link.
    EntryFont& Font(int number);
    const EntryFont& Font(int number) const;

    FblogImage* NextButton() { return &m_nextButton; }
    FblogImage* BackButton() { return &m_backButton; }
    const FblogImage* NextButton() const { return &m_nextButton; }
    const FblogImage* BackButton() const { return &m_backButton; }

    // The defaults of a new entry style: settings, fonts, images. The bounds settings take
    // the entry box's bounds inside the ticker.
    void ApplyDefaults(const QRect& bounds);
    // The bounds settings (newsx, newsy, newswidth, newsheight) follow the entry box.
    void SetBounds(const QRect& bounds);

    // The attribute lines of the entry settings, the button names and the fonts.
    QString WriteEntryAttributes() const;
    // Reads the entry attributes of a settings element; images are looked up beside the
    // settings file. Raises on a colour that does not parse; a named image that cannot be
    // loaded is reported through the host and the load goes on.
    void ReadEntryAttributes(const XmlNode& element, const QString& settingsFolder);

    // Loads the background image from a file; an unreadable file gives an empty picture.
    bool LoadBackgroundPicture(const QString& path);
    // The file the output set copies as the background image: ImageFolder + the image name,
    // only when that name is a plain file name and its picture loaded; else empty.
    QString BackgroundImageSource() const;
    // The custom button pictures that the output set gets a copy of (plain names whose
    // picture loaded).
    QStringList CopiedButtonNames() const;

    QString ImageFolder;             // folder of the background image, trailing separator; empty when none
    PictureHandle BackgroundPicture; // tiled over the entry box; null when none

private:
    void CreateSettings();
    void ApplyDefaultFonts();
    void ReadFont(const XmlNode& element, const QString& prefix, EntryFont& font);
    void ReadButton(const XmlNode& element, const QString& name, FblogImage& button,
                    const QString& settingsFolder);
    void ReadBackgroundImage(const QString& settingsFolder);
    void ReportRefusedImages();
    QString FontAttributes(const QString& prefix, const EntryFont& font) const;

    DocumentHost* m_host;
    SettingTable m_settings;
    std::array<EntryFont, 5> m_fonts;
    FblogImage m_nextButton;
    FblogImage m_backButton;
    QStringList m_refusedImages; // names with a folder part met while reading a settings file
};

// Where a picture that a settings file names may be read from. A settings file can come from
// anyone, and what it names is copied into the output set and published: only a plain file
// name (IsPlainFileName) is looked up, in the given folders in order, and only a regular file
// that really lies in that folder (not a link leading elsewhere) is found. Empty when none.
QString FindNamedPicture(const QString& name, const QStringList& folders);

// The text of each sample line of the entry box, by font number (1..5); the date line shows
// today's date.
QString SampleLineText(int number);
