#pragma once

#include <QString>

// A font as a ticker stores it: the face's name, its size in points and its style. Only
// drawing turns it into a font of the toolkit (ticker/draw/Drawing.h), so reading and saving a
// ticker need no font machinery. The accessors read as the toolkit's font does.
class FontSpec {
public:
    FontSpec() = default;
    FontSpec(const QString& family, int pointSize) : m_family(family), m_pointSize(pointSize) {}

    QString family() const { return m_family; }
    void setFamily(const QString& family) { m_family = family; }
    int pointSize() const { return m_pointSize; }
    void setPointSize(int pointSize) { m_pointSize = pointSize; }
    bool bold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }
    bool italic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool underline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    bool strikeOut() const { return m_strikeOut; }
    void setStrikeOut(bool on) { m_strikeOut = on; }

    friend bool operator==(const FontSpec&, const FontSpec&) = default;

private:
    QString m_family;
    int m_pointSize = 12;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
};
