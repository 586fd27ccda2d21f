#pragma once

#include <QFrame>

class QLabel;

// Hint panel of the search area: a picture with two numbered arrows and the
// brand's two hints, one about searching and one about pasting a link.
class SearchHome : public QFrame
{
    Q_OBJECT
public:
    explicit SearchHome(QWidget *parent = nullptr);
    void updateHintTexts();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setFormTexts();

    QLabel *m_tip1;
    QLabel *m_tip2;
};
