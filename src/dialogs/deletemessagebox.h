#pragma once

#include <QDialog>

namespace Ui {
class DeleteMessageBox;
}

// Delete confirmation laid as a transparent layer over the whole main
// window, its card in the middle: "Delete" on the left, "Cancel" on the
// right (which has the focus, so Return cancels).
class DeleteMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit DeleteMessageBox(const QString &text, QWidget *parent = nullptr);
    ~DeleteMessageBox() override;

    // Runs a box over the main window; true only for "Delete".
    static bool ask(const QString &text, QWidget *parent = nullptr);

signals:
    // After a button ended the box (Escape emits nothing).
    void sClicked(bool ok);

private:
    Ui::DeleteMessageBox *m_ui;
};
