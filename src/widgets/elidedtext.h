#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Keeps a label's or button's text inside the widget's width: a text that
// does not fit is elided and its full text becomes the tool-tip. Texts set
// later (setText, retranslation) are picked up when the widget next shows or
// paints, and the text is fitted again on resize, font and language change.
// Rich-text and word-wrapped labels are left alone: they do not clip.
class ElidedText : public QObject
{
    Q_OBJECT
public:
    // Attaches to a QLabel or QAbstractButton (owned by it); once per widget.
    static ElidedText *attach(QWidget *widget, Qt::TextElideMode mode = Qt::ElideRight);
    static ElidedText *of(const QWidget *widget);

    QString fullText() const { return m_full; }
    bool isElided() const { return m_shown != m_full; }
    // The whole text behind what the widget shows now: its own text once set anew.
    QString wholeText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ElidedText(QWidget *widget, Qt::TextElideMode mode);
    void fit();
    QString widgetText() const;
    void setWidgetText(const QString &text);

    QPointer<QWidget> m_widget;
    Qt::TextElideMode m_mode;
    QString m_full;
    QString m_shown;
    QString m_ownToolTip;
    QString m_setToolTip;
    int m_overhead = 0;
    bool m_fitting = false;
};
