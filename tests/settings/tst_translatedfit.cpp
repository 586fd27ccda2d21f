// Every dialog and settings page built in every interface language through
// the program's translator and real catalogues: each shown label, button
// and check box holds its whole text (wrapped text within the widget's
// height), or shows it elided with the whole text as its tool-tip; no text
// runs outside the widget that holds it, draws a missing glyph, or is left
// in English where its language has a translation.
#include "account/accounttestutil.h"
#include "account/changedefaultpasswordwindow.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/user.h"
#include "app/appurl.h"
#include "app/doveltranslatormanage.h"
#include "app/fontfallbacks.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/novalidurldetected.h"
#include "dialogs/pastetips.h"
#include "dialogs/repair_dialog.h"
#include "dialogs/translatehelpdialog.h"
#include "dialogs/vimeopwddialog.h"
#include "settings/settingdialog.h"
#include "settingstestutil.h"
#include "shell/aboutdialog.h"
#include "shell/closetipdialog.h"
#include "support/testmain.h"
#include "update/checkupdatedlg.h"
#include "update/installerdownload.h"
#include "update/installersession.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"
#include "widgets/elidedtext.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QGlyphRun>
#include <QHostAddress>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTcpServer>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {
// textsFit_data crosses thirteen language codes with every window name from windows(), language
// first, so textsFit loads each catalogue through DovelTranslatorManage and rebuilds
// m_untranslated from translatedSources only at the first row of a language. Each row builds its
// window from its Builder, shows it, lets its texts settle and hands it to misfits. misfits walks
// the window and its children and collects one message per fault; the row fails if there are any.
// misfits measures with the helpers above it: textArea and clippedBy for text running past an
// ancestor, buttonTextRoom for a button's width, missingGlyphs for glyph index 0, and plainText
// and withoutMnemonic for the text as drawn. initTestCase must run first: it loads the brand
// configuration and font fallbacks, routes the account service to the local server with kEmail as
// the user's address, and points the download server at a local socket that only listens.
const QString kEmail = QStringLiteral("ada@mail.example");

// Source texts whose translation in the catalogue of `code` reads otherwise:
// seeing one of them in that language means a text was left untranslated.
QSet<QString> translatedSources(const QString &code)
{
    // Each source element is held in source until the next one, so a translation is paired with
    // the source read before it, as in a Qt Linguist catalogue where each message lists its source
    // first.
    QSet<QString> sources;
    QFile file(testsupport::sourceDir() + QStringLiteral("/src/resources/ts/zintra/%1.ts").arg(code));
    // A catalogue that cannot be opened gives an empty set, which textsFit then rejects for every
    // language but English.
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // readNextStartElement stops with false at end elements; continuing past them lets the
        // loop reach start elements at any depth until the end of the document.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Only a finished, non-empty translation that differs from its source marks that
            // source; for an unfinished, empty or unchanged one, the English text is the expected
            // display and is not reported.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // IncludeChildElements makes a plural translation, whose text sits in child elements,
            // read as their joined text instead of stopping with an error.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!unfinished && !translation.isEmpty() && translation != source)
                sources.insert(source);
        }
    }
    return sources;
}

// A doubled ampersand is a literal one, so it is parked as \x01 while single mnemonic ampersands
// are removed, then restored: "Save && &Quit" becomes "Save & Quit".
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString plainText(const QLabel *label)
{
    // Decides rich text the way QLabel does, by its format or, for AutoText, by
    // Qt::mightBeRichText; a rich text is rendered through QTextDocument so tags and entities drop
    // out and only the visible characters are measured.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Characters the widget's font, fallbacks included, has no glyph for.
QString missingGlyphs(const QString &text, const QFont &font)
{
    QString missing;
    // Each line separated by a newline, U+2028 or U+2029 is shaped by itself, and blank lines are
    // skipped.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\\n\\x2028\\x2029]")))) {
        if (line.trimmed().isEmpty())
            continue;
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QVector<quint32> glyphs = run.glyphIndexes();
            // Glyph index 0 is a font's missing-glyph box; a line with any such glyph is appended
            // whole, so the report shows the line, not the single character.
            if (glyphs.contains(0u))
                missing += line;
        }
    }
    return missing;
}

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    // Gives for example "QLabel title", or "QPushButton (unnamed)" when no object name is set.
    return QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()),
                                      name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// The part of a widget its text is drawn in: a label's text block placed
// by its alignment, a button whole.
QRect textArea(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    // Any widget that is not a label, buttons included, counts its whole rectangle as text area.
    if (!label)
        return widget->rect();
    const QRect room = label->contentsRect();
    QSize size = label->sizeHint();
    // Plain text is measured by font metrics within the content width and an effectively unbounded
    // height, wrapped only if the label wraps; wrapped rich text takes the full content width and
    // heightForWidth's height; unwrapped rich text keeps its sizeHint.
    if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
        size = label->fontMetrics()
                   .boundingRect(QRect(0, 0, room.width(), 100000), label->wordWrap() ? Qt::TextWordWrap : 0,
                                 label->text())
                   .size();
    else if (label->wordWrap())
        size = QSize(room.width(), label->heightForWidth(label->width()));
    // Clamping to the contents rect keeps a label's own overflow out of this measure, since
    // misfits checks that separately; alignedRect then places the block by alignment and
    // direction, so a 120x16 block aligned right and vertically centred in a 200x30 room lands at
    // 80,7.
    size = size.boundedTo(room.size());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
}

// Where a widget's text is cut by an ancestor it sticks out of. Content
// that scrolls up and down is only held to the width of its view.
QString clippedBy(const QWidget *widget)
{
    QRect area = textArea(widget);
    const QWidget *child = widget;
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // The area is mapped up one level at a time, child being the widget it was last expressed
        // in.
        area = QRect(child->mapTo(parent, area.topLeft()), area.size());
        // The parent's rectangle is grown by one pixel on each side, so a single rounding pixel of
        // overhang is not reported.
        QRect room = parent->rect().adjusted(-1, -1, 1, 1);
        // Tests the parent's parent, not the parent: the widget sitting directly in a scroll area
        // is its viewport, and there the room takes the area's own top and height, so only a
        // horizontal overhang can fail.
        const bool view = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (view)
            room = QRect(room.left(), area.top(), room.width(), area.height());
        if (!room.contains(area))
            return QStringLiteral("runs outside %1 (%2x%3 at %4,%5 in %6x%7)")
                .arg(nameOf(parent))
                .arg(area.width())
                .arg(area.height())
                .arg(area.x())
                .arg(area.y())
                .arg(parent->width())
                .arg(parent->height());
        // Once contained, the area is cut to the parent so the slack pixel, or in a viewport the
        // scrolled-out part, is not carried up to higher ancestors.
        area = area.intersected(parent->rect());
        child = parent;
        // The walk stops at the first window, so the window's own edge is the last bound tested.
        if (parent->isWindow())
            break;
    }
    // An empty string means no ancestor cuts the text.
    return QString();
}

// The room a button's text has and the width it needs.
QPair<int, int> buttonTextRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    // initFrom copies state, palette, font metrics and direction from the button, so the style
    // computes the same content rect it paints with.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    QRect room = button->contentsRect();
    // Push, check and radio buttons take the style's content sub-rect; any other button, such as a
    // tool button, keeps its contents rect.
    if (qobject_cast<const QPushButton *>(button) || element != QStyle::SE_PushButtonContents)
        room = button->style()->subElementRect(element, &option, button);
    // The need is the text's advance with mnemonics removed, plus the icon's width and 4 px more
    // when there is an icon; the pair is (room, need).
    int need = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    return {room.width(), need};
}

// What is wrong with the texts of the shown widgets of a window.
QStringList misfits(QWidget *window, const QSet<QString> &untranslated)
{
    QStringList faults;
    // The window is put first so its own text is checked too, if it is a label or button.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // isVisible is false for a widget hidden itself or through an ancestor, so texts on pages
        // not shown are skipped.
        if ((!label && !button) || !widget->isVisible())
            continue;
        const QString text = label ? label->text() : button->text();
        if (text.trimmed().isEmpty())
            continue;
        // The prefix carries at most 60 characters of the displayed text.
        const QString where = nameOf(widget) + QStringLiteral(" \"") + text.left(60) + QStringLiteral("\": ");
        const ElidedText *elided = ElidedText::of(widget);
        // When ElidedText::of gives an object for the widget, its full text, not the cut one
        // shown, is looked up among the untranslated sources.
        const QString whole = elided ? elided->fullText() : text;
        // In English the set is empty, so nothing is reported here.
        if (untranslated.contains(whole))
            faults << where + QStringLiteral("left in English");
        const QString shown = label ? plainText(label) : withoutMnemonic(text);
        const QString boxes = missingGlyphs(shown, widget->font());
        if (!boxes.isEmpty())
            faults << where + QStringLiteral("no glyph in the font for a character of \"%1\"").arg(boxes);
        const QString clip = clippedBy(widget);
        if (!clip.isEmpty())
            faults << where + clip;
        if (elided && elided->isElided()) {
            if (widget->toolTip() != elided->fullText())
                faults << where + QStringLiteral("elided without its whole text as tool-tip");
            // Elided to the room it has, not to a narrower one measured in
            // another font.
            const int room = label ? label->contentsRect().width() : buttonTextRoom(button).first;
            const QString fitting = widget->fontMetrics().elidedText(elided->fullText(), Qt::ElideRight, room);
            // Two characters of slack are allowed: a shown text of 10 characters where 13 would
            // fit gives 12 < 13 and is reported, while 11 would pass.
            if (text.size() + 2 < fitting.size())
                faults << where + QStringLiteral("elided to %1 characters where %2 fit").arg(text.size()).arg(fitting.size());
            // An elided text is cut on purpose, so the size checks below are skipped for it.
            continue;
        }
        if (label) {
            // A hard break inside a sentence lands mid-line once the text wraps.
            static const QRegularExpression midSentenceBreak(QStringLiteral("[^.!?:。！？：]\\s*\\n"));
            // Only wrapped labels whose text has no '<' are searched, which keeps rich texts and
            // their own breaks out; the pattern matches a newline not preceded by ., !, ?, : or
            // their full-width forms, with whitespace allowed between.
            if (label->wordWrap() && !label->text().contains(QLatin1Char('<')) && shown.contains(midSentenceBreak))
                faults << where + QStringLiteral("hard line break inside a sentence of a wrapped text");
            if (label->wordWrap()) {
                // heightForWidth at the label's current width is the height its wrapped text
                // takes; more than the label's height means its last lines are cut.
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    faults << where
                                  + QStringLiteral("wrapped text needs %1 px of height, has %2")
                                        .arg(need)
                                        .arg(label->height());
            } else if (!shown.contains(QLatin1Char('\n')) && shown == text) {
                // One line of plain text: where its ink lands in the label.
                const QFontMetrics metrics = label->fontMetrics();
                // QLabel's margin() is inset on top of the contents rect, so the room shrinks by
                // it on all four sides.
                const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                                  -label->margin());
                // The line's top follows vertical alignment and is centred unless AlignTop or
                // AlignBottom is set: a 20 px room at top 0 with a 16 px font height puts the top
                // at 2.
                int top = room.top() + (room.height() - metrics.height()) / 2;
                if (label->alignment() & Qt::AlignTop)
                    top = room.top();
                else if (label->alignment() & Qt::AlignBottom)
                    top = room.bottom() + 1 - metrics.height();
                // tightBoundingRect is relative to the baseline, so it is shifted down by top plus
                // ascent: with top 2 and ascent 12, a glyph box from -11 spanning 14 rows covers
                // rows 3 to 16.
                const QRect ink = metrics.tightBoundingRect(text).translated(0, top + metrics.ascent());
                const int width = metrics.horizontalAdvance(text);
                // Width over the room fails, and so does ink above the room's top or below its
                // bottom, which catches clipped accents and descenders even when the width fits.
                if (width > room.width() || ink.top() < room.top() || ink.bottom() > room.bottom())
                    faults << where
                                  + QStringLiteral("needs %1 px across and ink rows %2 to %3, has %4 and %5 to %6")
                                        .arg(width)
                                        .arg(ink.top())
                                        .arg(ink.bottom())
                                        .arg(room.width())
                                        .arg(room.top())
                                        .arg(room.bottom());
            } else {
                // Multi-line unwrapped labels, and labels whose shown text differs from their
                // text, fall back to comparing the size hint with the label's size.
                const QSize need = label->sizeHint();
                if (need.width() > label->width() || need.height() > label->height())
                    faults << where
                                  + QStringLiteral("needs %1x%2, has %3x%4")
                                        .arg(need.width())
                                        .arg(need.height())
                                        .arg(label->width())
                                        .arg(label->height());
            }
        } else {
            // The style sizes a button by its text's rounded extent, which
            // can be a pixel under the advance measured here.
            const QPair<int, int> room = buttonTextRoom(button);
            // A need of 82 against a room of 80 is reported; 81 is not.
            if (room.second > room.first + 1)
                faults << where + QStringLiteral("text needs %1 px, has %2").arg(room.second).arg(room.first);
        }
    }
    return faults;
}

using Builder = std::function<QWidget *()>;

template<typename T>
Builder plain()
{
    // Each call of the builder makes a new default-constructed T, owned by the caller.
    return [] { return new T; };
}

// The optional installer window in a state the report puts it in. Its own
// transfer is stopped first: with no manifest it would be refused and say so.
QWidget *installerShowing(const std::function<void()> &report)
{
    // The window exists before report runs, so the signal that report emits is raised with the
    // window already built.
    auto *window = new UpgradeProgress10Dlg(nullptr);
    InstallerSession::instance()->download()->stop();
    report();
    return window;
}

QWidget *settingsOn(SettingDialog::Page page)
{
    auto *dialog = new SettingDialog;
    // The dialog is switched to the given page before it is shown and measured.
    dialog->showPage(page);
    return dialog;
}

QJsonObject notice(bool open, const QString &language, const QString &title, const QString &content,
                   const QString &button)
{
    QJsonObject texts{{"title", title}, {"content", content}, {"button", button}};
    // Produces {"open": open, language: {"title", "content", "button"}}, with the texts keyed by
    // the language code.
    return QJsonObject{{"open", open}, {language, texts}};
}
} // namespace

class TranslatedFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Brand configuration and font fallbacks come first, so every window is built and measured
        // with them.
        QVERIFY(loadBrandConfig());
        installFontFallbacks();
        QVERIFY(m_server.start());
        // Listening on an ephemeral local port gives a download address that accepts connections
        // but gets no handling here.
        QVERIFY(m_silent.listen(QHostAddress::LocalHost));
        accounttest::useServer(m_server);
        QJsonObject urls = appUrlJson();
        urls.insert(QStringLiteral("downloadServer"), QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()));
        setAppUrlJson(urls);
        // The URL table with the changed download server is kept, so the repair-notice builder can
        // put it back after its temporary edit.
        m_brandUrls = urls;
        QVERIFY(settingstest::clearSettings());
        // The user-info route answers with a successful profile for kEmail, used whenever a row
        // signs in.
        m_server.route(accounttest::kUserInfoPath,
                       HttpResponse::json(accounttest::success(accounttest::userInfo(kEmail))));
    }

    void cleanupTestCase()
    {
        // Signing out and loading English leave the singletons signed out and in English when the
        // test case ends.
        if (User::instance()->isLogin())
            User::instance()->logout();
        DovelTranslatorManage::instance()->load(QStringLiteral("en"));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // Rows run language by language, with every window name inside each, and are named for
        // example "de settings general".
        for (const char *language : {"en", "de", "fr", "es", "it", "nl", "pl", "pt", "sv", "ja", "ko", "zh-cn", "zh-tw"}) {
            for (const QString &window : windows().keys())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), window)))
                    << QString::fromLatin1(language) << window;
        }
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // The catalogue and the untranslated set change only at the first row of a language, and
        // the language-major row order makes that once per language.
        if (DovelTranslatorManage::instance()->language() != language) {
            DovelTranslatorManage::instance()->load(language);
            QCOMPARE(DovelTranslatorManage::instance()->language(), language);
            m_untranslated = language == QLatin1String("en") ? QSet<QString>() : translatedSources(language);
            // A non-English language with no translated sources means its catalogue was not found
            // or held nothing usable, and the row fails.
            QVERIFY(language == QLatin1String("en") || !m_untranslated.isEmpty());
        }
        // Account-page rows sign in first; nothing here signs out between rows, only
        // cleanupTestCase does.
        if (window.startsWith(QLatin1String("settings account")))
            QVERIFY(settingstest::signIn());
        // windows() is rebuilt on each call; the row's builder makes the window and the unique_ptr
        // deletes it when the row ends.
        std::unique_ptr<QWidget> shown(windows().value(window)());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // Texts some windows set once shown, and elided texts, settle.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Three passes of the event loop plus a 10 ms wait give posted events and timers set at
        // show time a chance to run.
        QTest::qWait(10);
        const QStringList faults = misfits(shown.get(), m_untranslated);
        // Every fault is listed in the failure message, one per indented line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
    }

    // The forgotten-password link keeps to one line and ends with the
    // password field above it.
    void loginLinkStaysUnderTheField_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "fr", "es", "it", "nl", "pl", "pt", "sv", "ja", "ko", "zh-cn", "zh-tw"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void loginLinkStaysUnderTheField()
    {
        QFETCH(QString, language);
        // Loads each row's language; the untranslated set is left as it was, since this test does
        // not read it.
        DovelTranslatorManage::instance()->load(language);
        LoginWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        auto *link = window.findChild<QLabel *>(QStringLiteral("loginForgetBtn"));
        auto *field = window.findChild<QWidget *>(QStringLiteral("loginPwdEdit"));
        QVERIFY(link && field);
        const int lineHeight = link->fontMetrics().lineSpacing();
        // A wrapping link fails once its wrapped height reaches two line spacings; an unwrapped
        // link passes this check.
        QVERIFY2(!link->wordWrap() || link->heightForWidth(link->width()) < 2 * lineHeight,
                 qPrintable(link->text() + QStringLiteral(" wraps")));
        // Both right edges are mapped into window coordinates, so nesting in different layouts
        // does not skew the comparison.
        const int linkRight = link->mapTo(&window, QPoint(link->width(), 0)).x();
        const int fieldRight = field->mapTo(&window, QPoint(field->width(), 0)).x();
        QVERIFY2(linkRight <= fieldRight, qPrintable(QStringLiteral("link ends at %1, field at %2").arg(linkRight).arg(fieldRight)));
    }

private:
    QMap<QString, Builder> windows()
    {
        // A QMap sorts its keys, so within each language the rows follow the names' alphabetical
        // order, not the order of insertion.
        QMap<QString, Builder> all;
        all[QStringLiteral("settings general")] = [] { return settingsOn(SettingDialog::GeneralPage); };
        all[QStringLiteral("settings download")] = [] { return settingsOn(SettingDialog::DownloadPage); };
        all[QStringLiteral("settings notification")] = [] {
            return settingsOn(SettingDialog::NotificationPage);
        };
        all[QStringLiteral("settings account")] = [] { return settingsOn(SettingDialog::AccountPage); };
        all[QStringLiteral("login")] = plain<LoginWindow>();
        all[QStringLiteral("signup")] = plain<SignupWindow>();
        all[QStringLiteral("forgotten password")] = plain<ForgetpwdWindow>();
        all[QStringLiteral("change e-mail")] = plain<ChangeEmailWindow>();
        all[QStringLiteral("change password")] = plain<ChangePasswordWindow>();
        all[QStringLiteral("change default password")] = plain<ChangeDefaultPasswordWindow>();
        all[QStringLiteral("about")] = plain<AboutDialog>();
        all[QStringLiteral("close reminder")] = plain<CloseTipDialog>();
        all[QStringLiteral("repair form")] = plain<repair_dialog>();
        // A notice in the language in use, as long as the form's own text.
        all[QStringLiteral("repair notice")] = [this] {
            // A throwaway form supplies the texts in the current language: title, content and
            // button.
            repair_dialog form;
            QJsonObject urls = m_brandUrls;
            urls.insert(QStringLiteral("fix_dialog_progress"),
                        notice(true, AppUrl::instance()->language(), form.findChild<QLabel *>("title_lab")->text(),
                               form.findChild<QLabel *>("content_lab")->text(),
                               form.findChild<QPushButton *>("pushButton")->text()));
            // The notice is written into the app URL table, open and keyed by the language in use,
            // before the measured dialog loads it.
            setAppUrlJson(urls);
            auto *dialog = new repair_dialog;
            dialog->loadNotice();
            // The saved table is restored right after loading, so later rows and builders see no
            // notice.
            setAppUrlJson(m_brandUrls);
            return dialog;
        };
        all[QStringLiteral("vimeo password")] = plain<VimeoPwdDialog>();
        all[QStringLiteral("disk full")] = plain<DiskFullDialog>();
        all[QStringLiteral("download complete")] = plain<DownloadCompleteTips>();
        all[QStringLiteral("no valid url")] = plain<NoValidUrlDetected>();
        all[QStringLiteral("paste tips")] = plain<PasteTips>();
        all[QStringLiteral("translate help")] = plain<TranslateHelpDialog>();
        all[QStringLiteral("update check checking")] = [] {
            auto *box = new CheckUpdateDlg;
            box->setShowState(CheckUpdateDlg::Checking);
            box->setProgress(35);
            return box;
        };
        all[QStringLiteral("update check latest")] = [] {
            auto *box = new CheckUpdateDlg;
            box->setShowState(CheckUpdateDlg::Result);
            // The version is filled into the translated template, so the measured text is the
            // catalogue's wording with a real number in it.
            box->setShowTip(QCoreApplication::translate("Upgrade", "You're on the latest version %1").arg("3.1.0"));
            return box;
        };
        all[QStringLiteral("update check unsupported")] = [] {
            auto *box = new CheckUpdateDlg;
            box->setShowState(CheckUpdateDlg::Result);
            box->setUnsupportedResult(true);
            box->setShowTip(
                QCoreApplication::translate("Upgrade", "Version %1 does not support this system.").arg("3.2.0"));
            return box;
        };
        all[QStringLiteral("update checking")] = [] {
            auto *checking = new UpgradeChecking(true, nullptr);
            // The checking window's timeout handler is called four times by hand before it is
            // shown.
            for (int i = 0; i < 4; ++i)
                checking->onTimeout();
            return checking;
        };
        all[QStringLiteral("update latest")] = [] {
            auto *notice = new UpgradeLatestVersion(nullptr);
            // adjustSize before showing sizes the notice to its size hint.
            notice->adjustSize();
            return notice;
        };
        all[QStringLiteral("update latest unsupported")] = [] {
            auto *notice = new UpgradeLatestVersion(nullptr);
            notice->setUnsupportedVersion(QStringLiteral("3.2.0"));
            notice->adjustSize();
            return notice;
        };
        all[QStringLiteral("update offer")] = [] {
            auto *offer = new Upgrade10Dlg(nullptr);
            offer->setVersion(QStringLiteral("3.2.0"));
            // The remark is rich text, an HTML list, so its label goes through the rich-text paths
            // of misfits.
            offer->setRemark(QStringLiteral("<ul><li>Faster downloads</li></ul>"));
            return offer;
        };
        all[QStringLiteral("update offer required")] = [] {
            auto *offer = new UpgradeForce10Dlg(nullptr);
            offer->setRemark(QStringLiteral("<ul><li>Faster downloads</li></ul>"));
            return offer;
        };
        all[QStringLiteral("update check failed")] = plain<UpgradeFailed10Dlg>();
        all[QStringLiteral("update installer")] = plain<UpgradeProgress10Dlg>();
        all[QStringLiteral("update installer required")] = plain<UpgradeProgressForce10Dlg>();
        // Each text the installer's row can show beside its bar.
        const QMetaEnum failures = QMetaEnum::fromType<InstallerDownload::Failure>();
        // There is one row per key of the Failure enum, read through QMetaEnum, so a key added to
        // the enum gets its own row, named "update installer download <key>".
        for (int i = 0; i < failures.keyCount(); ++i) {
            const auto failure = InstallerDownload::Failure(failures.value(i));
            // Each builder captures the enum value by copy, so it keeps its own value after the
            // loop.
            all[QStringLiteral("update installer download %1").arg(QLatin1String(failures.key(i)))] = [failure] {
                return installerShowing([failure] { emit InstallerSession::instance()->download()->failed(failure); });
            };
        }
        // Install outcomes get rows the same way, one per key of ElevatedInstall::Outcome.
        const QMetaEnum outcomes = QMetaEnum::fromType<ElevatedInstall::Outcome>();
        for (int i = 0; i < outcomes.keyCount(); ++i) {
            const auto outcome = ElevatedInstall::Outcome(outcomes.value(i));
            all[QStringLiteral("update installer install %1").arg(QLatin1String(outcomes.key(i)))] = [outcome] {
                return installerShowing([outcome] { emit InstallerSession::instance()->installFinished(outcome); });
            };
        }
        all[QStringLiteral("update installer installing")] = [] {
            return installerShowing([] { emit InstallerSession::instance()->installLaunched(); });
        };
        return all;
    }

    // Local HTTP server standing in for the account service.
    TestHttpServer m_server;
    // Socket whose port is the download server's address in the URL table.
    QTcpServer m_silent;
    // URL table as set in initTestCase, restored after the repair notice is loaded.
    QJsonObject m_brandUrls;
    // Sources translated in the current language, carried from row to row until the language
    // changes.
    QSet<QString> m_untranslated;
};

ZINTRA_TEST_MAIN(TranslatedFitTest)
#include "tst_translatedfit.moc"
