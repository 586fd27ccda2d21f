#pragma once

#include <QPixmap>
#include <QPushButton>

class QLabel;

// What the side-menu entries share: head picture, title, number badge and a
// tail picture shown while the entry is checked.
class MenuButtonBase : public QPushButton
{
    Q_OBJECT
public:
    void setTitle(const QString &text);
    void setTailPixmap(const QPixmap &pixmap);
    void setNumberGeometry(const QRect &rect);
    // Shows the count ("99+" from 100 on); a count of 0 hides the badge.
    void setNumber(unsigned int count);

    QLabel *headLabel() const { return m_head; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *numberLabel() const { return m_number; }
    QLabel *tailLabel() const { return m_tail; }

public slots:
    virtual void onToggled(bool checked);

protected:
    explicit MenuButtonBase(QWidget *parent);
    // Called by subclasses once their form is built.
    void initLabels(QLabel *head, QLabel *title, QLabel *number, QLabel *tail);
    void placeHead(int side, const QPixmap &shown);
    void reapplyStyleSheet();
    void resizeEvent(QResizeEvent *event) override;

    QPixmap m_normal;
    QPixmap m_checked;
    QLabel *m_head = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_tail = nullptr;
    bool m_titlePlaced = false;
};
