/*
 * Builds the sixteen entry settings in file order, fills them with defaults, writes them out as
 * attribute lines and reads them back from a settings element. Reading runs in a fixed order: the
 * bounds and the background name, then the background picture lookup, the remaining colours and
 * flags, the five fonts, the two buttons, and finally one report of refused picture names through
 * the host. Pictures are looked up only by plain file name in chosen folders through
 * FindNamedPicture. Names with a folder part gather in m_refusedImages until that closing report.
 * Fonts are addressed by number 1..5, clamped into that range.
 */
#include "ticker/doc/EntryStyleModel.h"

#include "common/AppState.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"
#include "ticker/doc/DocumentHost.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Index i belongs to font number i+1 and prefixes its attribute names, e.g. "title" gives
// "titlefontname"; both writing and reading walk this table, so its order must stay in step with
// m_fonts.
const char* const FontPrefixes[5] = {"title", "author", "date", "text", "link"};
// The null third entry is the date line; SampleLineText puts the current date in its place.
const char* const LabelTexts[5] = {"Headline Text", "Author Text", nullptr,
                                   "This is what the text looks like.", "This is what links look like."};

// The comparison ignores case, so "True" reads as true; a missing attribute or any other text
// reads as false, not as the setting's default.
bool ReadBool(const XmlNode& element, const QString& name)
{
    return ReadAttrText(element, name).toLower() == QLatin1String("true");
}

// An absent or empty attribute leaves the setting's current colour as it was.
void ReadColor(const XmlNode& element, const QString& name, FpropertyColorClass* setting)
{
    const QString value = ReadAttrText(element, name);
    if (!value.isEmpty())
        setting->SetColor(TextToColor(value));
}

} // namespace

// A number outside 1..5, e.g. 0 or 6, finds no text and shows the date, just as number 3 does.
QString SampleLineText(int number)
{
    const char* text = number >= 1 && number <= 5 ? LabelTexts[number - 1] : nullptr;
    return text ? QString::fromLatin1(text) : blogtext::DateText(Clock::currentDate());
}

// The settings must exist before ApplyDefaults looks them up by name; the 196×196 box at the
// origin stands until a caller sets real bounds.
EntryStyleModel::EntryStyleModel(DocumentHost& host) : m_host(&host)
{
    CreateSettings();
    ApplyDefaults(QRect(0, 0, 196, 196));
}

// The order of these calls is the file order that AttributeText writes; the typed accessors find
// settings by name, so a name used elsewhere must match one added here with the same type.
void EntryStyleModel::CreateSettings()
{
    m_settings.Add<FpropertyIntClass>(QStringLiteral("newswidth"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("newsheight"));
    m_settings.Add<FpropertyStringClass>(QStringLiteral("entrybkimage"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("newsx"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("newsy"));
    m_settings.Add<FpropertyColorClass>(QStringLiteral("entrybkcolor"));
    m_settings.Add<FpropertyBooleanClass>(QStringLiteral("entrydrawbk"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("entrybkalpha"));
    m_settings.Add<FpropertyBooleanClass>(QStringLiteral("entrybkgdt"));
    m_settings.Add<FpropertyColorClass>(QStringLiteral("entrybkgdtclr1"));
    m_settings.Add<FpropertyColorClass>(QStringLiteral("entrybkgdtclr2"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("entrybkgdtclr1a"));
    m_settings.Add<FpropertyIntClass>(QStringLiteral("entrybkgdtclr2a"));
    m_settings.Add<FpropertyBooleanClass>(QStringLiteral("entrydrawborder"));
    m_settings.Add<FpropertyColorClass>(QStringLiteral("entrybdrclr"));
    m_settings.Add<FpropertyBooleanClass>(QStringLiteral("entrybdrdashed"));
}

// These defaults differ from the fallbacks of ReadEntryAttributes (alpha 100 here, 50 there), so a
// new style and a loaded file that lacks the attribute do not match.
void EntryStyleModel::ApplyDefaults(const QRect& bounds)
{
    SetBounds(bounds);
    StringSetting(QStringLiteral("entrybkimage"))->SetText(QString());
    ColorSetting(QStringLiteral("entrybkcolor"))->SetColor(colors::White);
    BoolSetting(QStringLiteral("entrydrawbk"))->SetBool(true);
    IntSetting(QStringLiteral("entrybkalpha"))->SetInt(100);
    BoolSetting(QStringLiteral("entrybkgdt"))->SetBool(false);
    ColorSetting(QStringLiteral("entrybkgdtclr1"))->SetColor(colors::White);
    ColorSetting(QStringLiteral("entrybkgdtclr2"))->SetColor(colors::Silver);
    IntSetting(QStringLiteral("entrybkgdtclr1a"))->SetInt(100);
    IntSetting(QStringLiteral("entrybkgdtclr2a"))->SetInt(100);
    BoolSetting(QStringLiteral("entrydrawborder"))->SetBool(true);
    ColorSetting(QStringLiteral("entrybdrclr"))->SetColor(colors::Gray);
    BoolSetting(QStringLiteral("entrybdrdashed"))->SetBool(true);
    ApplyDefaultFonts();
    ImageFolder.clear();
    BackgroundPicture = nullptr;
    // Both buttons lose their file name and source path and go back to the built-in picture.
    for (FblogImage* button : {&m_nextButton, &m_backButton}) {
        button->FileName.clear();
        button->FullPath.clear();
    }
    m_nextButton.UseBuiltIn();
    m_backButton.UseBuiltIn();
}

void EntryStyleModel::SetBounds(const QRect& bounds)
{
    IntSetting(QStringLiteral("newswidth"))->SetInt(bounds.width());
    IntSetting(QStringLiteral("newsheight"))->SetInt(bounds.height());
    IntSetting(QStringLiteral("newsx"))->SetInt(bounds.x());
    IntSetting(QStringLiteral("newsy"))->SetInt(bounds.y());
}

// A button counts only when its name is plain, its picture decoded and FullPath is set; ReadButton
// sets FullPath only after a successful decode.
QStringList EntryStyleModel::CopiedButtonNames() const
{
    QStringList names;
    for (const FblogImage* button : {&m_nextButton, &m_backButton})
        if (IsPlainFileName(button->FileName) && button->Picture() && !button->FullPath.isEmpty())
            names.append(button->FileName);
    return names;
}

void EntryStyleModel::ApplyDefaultFonts()
{
    struct Default {
        int size;
        bool bold, italic, underline;
        TColor color;
    };
    const Default defaults[5] = {{10, true, false, false, colors::Navy},
                                 {8, false, false, false, colors::Gray},
                                 {8, false, true, false, colors::Black},
                                 {8, false, false, false, colors::Black},
                                 {8, false, false, true, colors::Navy}};
    for (int i = 0; i < 5; ++i) {
        FontSpec font(QStringLiteral("Arial"), defaults[i].size);
        font.setBold(defaults[i].bold);
        font.setItalic(defaults[i].italic);
        font.setUnderline(defaults[i].underline);
        m_fonts[i] = {font, defaults[i].color};
    }
}

EntryFont& EntryStyleModel::Font(int number)
{
    // qBound clamps the number, so Font(0) gives the title font and Font(9) the link font, and
    // at() cannot throw.
    return m_fonts.at(std::size_t(qBound(1, number, 5) - 1));
}

const EntryFont& EntryStyleModel::Font(int number) const
{
    return m_fonts.at(std::size_t(qBound(1, number, 5) - 1));
}

bool EntryStyleModel::LoadBackgroundPicture(const QString& path)
{
    BackgroundPicture = pictures::Decode(path);
    return BackgroundPicture != nullptr;
}

// Each attribute is one line with a leading space and CRLF, e.g. prefix "title" with Arial 10
// gives ` titlefontname="Arial"`; only family, size, colour, bold and italic are written.
QString EntryStyleModel::FontAttributes(const QString& prefix, const EntryFont& font) const
{
    auto line = [&prefix](const char* name, const QString& value) {
        return QStringLiteral(" %1font%2=\"%3\"\r\n").arg(prefix, QLatin1String(name), value);
    };
    return line("name", EscapeXmlText(font.Font.family())) +
           line("size", QString::number(font.Font.pointSize())) + line("color", ColorToHex(font.Color)) +
           line("style", font.Font.bold() ? QStringLiteral("bold") : QStringLiteral("normal")) +
           line("italic", font.Font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
}

// Button lines appear only when a file name is set; the five font blocks follow in FontPrefixes
// order.
QString EntryStyleModel::WriteEntryAttributes() const
{
    QString text = m_settings.AttributeText();
    if (!m_nextButton.FileName.isEmpty())
        text += QStringLiteral(" nextbutton=\"%1\"\r\n").arg(EscapeXmlText(m_nextButton.FileName));
    if (!m_backButton.FileName.isEmpty())
        text += QStringLiteral(" backbutton=\"%1\"\r\n").arg(EscapeXmlText(m_backButton.FileName));
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        text += FontAttributes(QString::fromLatin1(FontPrefixes[i]), m_fonts[i]);
    return text;
}

// Empty folder entries are skipped and the first folder that really holds the file wins; the
// returned path is folder + name as built, not the canonical one.
QString FindNamedPicture(const QString& name, const QStringList& folders)
{
    if (!IsPlainFileName(name))
        return {};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        QString path = WithTrailingBackslash(folder) + name;
        const QFileInfo file(path);
        if (!file.isFile())
            continue;
        // A folder that cannot be resolved gives an empty realFolder, so nothing in it is found; a
        // file reached through a link resolves to another folder and fails the comparison.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (!realFolder.isEmpty() && QFileInfo(file.canonicalFilePath()).path() == realFolder)
            return path;
    }
    return {};
}

// Missing attributes fall back to 350×250 at (20,20) and alpha 50; the background name must be
// stored before ReadBackgroundImage reads it back from the setting.
void EntryStyleModel::ReadEntryAttributes(const XmlNode& element, const QString& settingsFolder)
{
    IntSetting(QStringLiteral("newswidth"))->SetInt(ReadAttrInt(element, QStringLiteral("newswidth"), 350));
    IntSetting(QStringLiteral("newsheight"))->SetInt(ReadAttrInt(element, QStringLiteral("newsheight"), 250));
    StringSetting(QStringLiteral("entrybkimage"))
        ->SetText(ReadAttrText(element, QStringLiteral("entrybkimage")));
    ReadBackgroundImage(settingsFolder);
    IntSetting(QStringLiteral("newsx"))->SetInt(ReadAttrInt(element, QStringLiteral("newsx"), 20));
    IntSetting(QStringLiteral("newsy"))->SetInt(ReadAttrInt(element, QStringLiteral("newsy"), 20));
    ReadColor(element, QStringLiteral("entrybkcolor"), ColorSetting(QStringLiteral("entrybkcolor")));
    BoolSetting(QStringLiteral("entrydrawbk"))->SetBool(ReadBool(element, QStringLiteral("entrydrawbk")));
    IntSetting(QStringLiteral("entrybkalpha"))
        ->SetInt(ReadAttrInt(element, QStringLiteral("entrybkalpha"), 50));
    BoolSetting(QStringLiteral("entrybkgdt"))->SetBool(ReadBool(element, QStringLiteral("entrybkgdt")));
    ReadColor(element, QStringLiteral("entrybkgdtclr1"), ColorSetting(QStringLiteral("entrybkgdtclr1")));
    ReadColor(element, QStringLiteral("entrybkgdtclr2"), ColorSetting(QStringLiteral("entrybkgdtclr2")));
    IntSetting(QStringLiteral("entrybkgdtclr1a"))
        ->SetInt(ReadAttrInt(element, QStringLiteral("entrybkgdtclr1a"), 50));
    IntSetting(QStringLiteral("entrybkgdtclr2a"))
        ->SetInt(ReadAttrInt(element, QStringLiteral("entrybkgdtclr2a"), 50));
    BoolSetting(QStringLiteral("entrydrawborder"))
        ->SetBool(ReadBool(element, QStringLiteral("entrydrawborder")));
    ReadColor(element, QStringLiteral("entrybdrclr"), ColorSetting(QStringLiteral("entrybdrclr")));
    BoolSetting(QStringLiteral("entrybdrdashed"))
        ->SetBool(ReadBool(element, QStringLiteral("entrybdrdashed")));
    // Fonts are read over their current values: a missing face, colour or style keeps what was
    // there, but a missing size becomes 18.
    for (int i = 0; i < 5; ++i)
        ReadFont(element, QString::fromLatin1(FontPrefixes[i]), m_fonts[i]);
    ReadButton(element, QStringLiteral("nextbutton"), m_nextButton, settingsFolder);
    ReadButton(element, QStringLiteral("backbutton"), m_backButton, settingsFolder);
    // Runs last so that refused background and button names arrive in one message.
    ReportRefusedImages();
}

// The list is cleared before the host is told, so the next read starts empty.
void EntryStyleModel::ReportRefusedImages()
{
    if (m_refusedImages.isEmpty())
        return;
    QStringList quoted;
    for (const QString& name : std::as_const(m_refusedImages))
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    m_refusedImages.clear();
    m_host->reportProblem(
        QCoreApplication::translate("EntryStyleModel",
                                    "The settings file names pictures in other folders; only plain file "
                                    "names beside it are used, so these are left out: %1.")
            .arg(quoted.join(QStringLiteral(", "))));
}

// Any earlier picture and folder are dropped first, so an empty or refused name leaves no
// background; a refused name is also blanked in the setting, so saving does not write it back.
void EntryStyleModel::ReadBackgroundImage(const QString& settingsFolder)
{
    const QString name = StringSetting(QStringLiteral("entrybkimage"))->GetText();
    ImageFolder.clear();
    BackgroundPicture = nullptr;
    if (name.isEmpty())
        return;
    if (!IsPlainFileName(name)) {
        m_refusedImages.append(name);
        StringSetting(QStringLiteral("entrybkimage"))->SetText(QString());
        return;
    }
    // Beside the settings file, or where the Designer keeps the pictures it offers.
    const QString path =
        FindNamedPicture(name, {settingsFolder, Folders().BackgroundsFolder, Folders().ButtonsFolder});
    // When the picture is not found, ImageFolder still points at the settings folder, but with
    // BackgroundPicture null BackgroundImageSource stays empty. Found in the backgrounds folder,
    // ImageFolder becomes that folder with a trailing backslash.
    ImageFolder = path.isEmpty() ? WithTrailingBackslash(settingsFolder)
                                 : WithTrailingBackslash(QFileInfo(path).path());
    if (path.isEmpty() || !LoadBackgroundPicture(path))
        m_host->reportProblem(
            QCoreApplication::translate("EntryStyleModel", "The background image \"%1\" could not be loaded.")
                .arg(name));
}

// All three conditions must hold; e.g. a name whose decode failed gives an empty source even
// though ImageFolder is set.
QString EntryStyleModel::BackgroundImageSource() const
{
    const QString name = StringSetting(QStringLiteral("entrybkimage"))->GetText();
    if (!IsPlainFileName(name) || ImageFolder.isEmpty() || !BackgroundPicture)
        return {};
    return ImageFolder + name;
}

// Sizes are kept at least 1, so "0" or "-5" become 1.
void EntryStyleModel::ReadFont(const XmlNode& element, const QString& prefix, EntryFont& font)
{
    const QString face = ReadAttrText(element, prefix + QStringLiteral("fontname"));
    if (!face.isEmpty())
        font.Font.setFamily(face);
    font.Font.setPointSize(qMax(1, ReadAttrInt(element, prefix + QStringLiteral("fontsize"), 18)));
    const QString color = ReadAttrText(element, prefix + QStringLiteral("fontcolor"));
    if (!color.isEmpty())
        font.Color = HexToColor(color);
    // A present style resets italic, underline and strike-out; any value other than "bold" means
    // not bold.
    const QString style = ReadAttrText(element, prefix + QStringLiteral("fontstyle"));
    if (!style.isEmpty()) {
        const bool bold = style == QLatin1String("bold");
        font.Font.setBold(bold);
        font.Font.setItalic(false);
        font.Font.setUnderline(false);
        font.Font.setStrikeOut(false);
    }
    // Read after the style reset, so "italic" survives a fontstyle attribute.
    if (ReadAttrText(element, prefix + QStringLiteral("fontitalic")) == QLatin1String("italic"))
        font.Font.setItalic(true);
}

// The button is reset to built-in first; an empty or refused name leaves it built-in with no file
// name.
void EntryStyleModel::ReadButton(const XmlNode& element, const QString& name, FblogImage& button,
                                 const QString& settingsFolder)
{
    const QString fileName = ReadAttrText(element, name);
    button.FileName.clear();
    button.FullPath.clear();
    button.UseBuiltIn();
    if (fileName.isEmpty())
        return;
    if (!IsPlainFileName(fileName)) {
        m_refusedImages.append(fileName);
        return;
    }
    // The name is kept, so saving again keeps it; only a picture that loaded is ever copied.
    button.FileName = fileName;
    // Buttons search the buttons folder before the backgrounds folder, the reverse of the
    // background image.
    const QString path =
        FindNamedPicture(fileName, {settingsFolder, Folders().ButtonsFolder, Folders().BackgroundsFolder});
    // A plain name that is not found or does not decode still makes the button custom with a null
    // picture, and its name is kept for saving.
    PictureHandle picture = path.isEmpty() ? nullptr : pictures::Decode(path);
    const bool loaded = picture != nullptr;
    button.SetPicture(std::move(picture));
    if (loaded)
        button.FullPath = path;
    else
        m_host->reportProblem(
            QCoreApplication::translate("EntryStyleModel", "The button image \"%1\" could not be loaded.")
                .arg(fileName));
}
