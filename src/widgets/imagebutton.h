#pragma once

#include <QWidget>

namespace Ui {
class image_buttonClass;
}

// A small picture and a text that follow normal, hover and selected states;
// used as tabs.
class ImageButton : public QWidget
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);
    ~ImageButton() override;

    void setIcons(const QString &normal, const QString &hover, const QString &selected);
    void setColors(const QString &normal, const QString &hover, const QString &selected);
    void setText(const QString &text);
    QString text() const;
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The resource path of the picture shown now.
    QString shownIcon() const { return m_shownIcon; }

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showIcon(const QString &path);

    Ui::image_buttonClass *m_ui;
    QString m_normalIcon;
    QString m_hoverIcon;
    QString m_selectedIcon;
    QString m_normalColor;
    QString m_hoverColor;
    QString m_selectedColor;
    bool m_selected = false;
    QString m_normalSheet;
    QString m_selectedSheet;
    QString m_shownIcon;
};
