#pragma once

#include <QFrame>

class StdLoading;

// Translucent overlay with a turning dot ring that a results page lays over
// itself while its first page is awaited. The owner shows, hides and places it.
class SearchLoadingWd : public QFrame
{
    Q_OBJECT
public:
    explicit SearchLoadingWd(QWidget *parent = nullptr);
    StdLoading *spinner() const { return m_gif; }

protected:
    void changeEvent(QEvent *event) override;

private:
    StdLoading *m_gif;
};
