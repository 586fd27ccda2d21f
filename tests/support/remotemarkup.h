#pragma once

#include <QString>
#include <QTemporaryDir>

class QLabel;
class QWidget;

// Markup a site or server can put in a text it sends (a page title, a
// message, release notes): a picture from a local file in a colour the
// interface never uses. A widget that shows such a text as rich text draws
// the picture; one that shows it as plain text draws only characters.
class RemoteMarkup
{
public:
    RemoteMarkup();

    // The local picture, as a file: address.
    QString pictureUrl() const;
    // A text that starts with the picture's markup, then `words`.
    QString text(const QString &words = QStringLiteral("Title")) const;
    // The same with the picture named by its plain path, which Qt's rich
    // text loads by itself when the document offers nothing.
    QString pathText(const QString &words = QStringLiteral("Title")) const;
    // The same with the picture named relative to the working folder, by a
    // name that is the picture in upper and in lower case, for a label that
    // changes the case of what it shows. Drawn only while the working folder
    // is folder().
    QString caseFreeText(const QString &words) const;
    QString folder() const;
    // Whether the widget, as painted now, shows the picture.
    bool drawnIn(QWidget *widget) const;
    // Whether the label would show the picture as rich text: the check that
    // its text really carries the markup. The label's format is restored.
    bool drawnAsRichText(QLabel *label) const;
    // Both checks on a label that shows such a text: it draws characters
    // only, though as rich text it would draw the picture. A label smaller
    // than 400 x 40 is made that big first, so the picture would fit.
    bool shownAsPlainText(QLabel *label) const;

private:
    QTemporaryDir m_dir;
    QString m_picture;
};
