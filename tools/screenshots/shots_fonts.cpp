// The interface fonts: a line in each face the start-up registers, with the
// family Qt actually draws it in, and a line in the application font.
#include "shots.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QVBoxLayout>

ZINTRA_SHOTS(fonts)
{
    // Each entry gives a family, a weight, an italic flag and the face name written on its line.
    const struct
    {
        const char *family;
        int weight;
        bool italic;
        const char *face;
    } faces[] = {
        {"Poppins", QFont::Thin, false, "Thin"},
        {"Poppins", QFont::ExtraLight, false, "ExtraLight"},
        {"Poppins", QFont::Light, false, "Light"},
        {"Poppins", QFont::Normal, false, "Regular"},
        {"Poppins", QFont::Normal, true, "Italic"},
        {"Poppins", QFont::Medium, false, "Medium"},
        {"Poppins", QFont::DemiBold, false, "SemiBold"},
        {"Poppins", QFont::DemiBold, true, "SemiBold Italic"},
        {"Poppins", QFont::Bold, false, "Bold"},
        {"Poppins", QFont::ExtraBold, false, "ExtraBold"},
        {"Poppins", QFont::Black, false, "Black"},
        {"Poppins", QFont::Black, true, "Black Italic"},
        {"Open Sans", QFont::Light, false, "Light"},
        {"Open Sans", QFont::Normal, false, "Regular"},
        {"Open Sans", QFont::DemiBold, false, "Semibold"},
    };
    // The layout and every label are parented to page, so they go away with it at the end of the
    // set.
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white; color: #101417;"));
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *app = new QLabel(&page);
    // Shows the family QFontInfo resolves for the application font and its pixel size; pixelSize()
    // gives -1 when that font was set in points.
    app->setText(QStringLiteral("Application font (%1, %2 px): Search or Paste URL · Downloaded · Zażółć gęślą jaźń")
                     .arg(QFontInfo(QApplication::font()).family())
                     .arg(QApplication::font().pixelSize()));
    layout->addWidget(app);
    // Each face gets an 18 px line; QFontInfo(font).family() names the family actually matched, so
    // a face that did not load shows another family's name.
    for (const auto &face : faces) {
        QFont font(QLatin1String(face.family));
        font.setPixelSize(18);
        font.setWeight(face.weight);
        font.setItalic(face.italic);
        auto *line = new QLabel(&page);
        line->setFont(font);
        line->setText(QStringLiteral("%1 %2 (drawn in %3): The quick brown fox 0123 ąęłőű")
                          .arg(QLatin1String(face.family), QLatin1String(face.face), QFontInfo(font).family()));
        layout->addWidget(line);
    }
    page.show();
    shoot(&page, "fonts");
}
