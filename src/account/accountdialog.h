#pragma once

#include "widgets/basedialog.h"

class LoadingWd;
class QLineEdit;
class StdIconHoverButton;

// What the account dialogs share on top of the frameless dialog base: the
// loading overlay over the content frame, the password eye, the accent
// styles and the modal success toast.
class AccountDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit AccountDialog(QWidget *parent);
    ~AccountDialog() override;

    // Accent of the account dialogs' buttons and focused fields.
    static const char kAccent[];
    static const char kAccentHover[];

    bool isLoading() const;

protected:
    // Caption hidden, movable, caption height 70; popup adds Qt::Popup, which
    // with the dialog type gives a frameless tool window.
    void applyBaseSettings(bool popup);
    // Fits the dialog to the form built into the content frame; radius 16.
    void finishLayout();

    void showLoading();
    void hideLoading();
    // The four pictures of the show/hide eye.
    static void setupEye(StdIconHoverButton *eye);
    // Keeps the close cross near the top right corner as the dialog resizes;
    // the button may not exist yet.
    void placeCloseButton(QWidget *button);
    static void appendFocusBorder(QLineEdit *edit, const QString &color);
    // Modal: returns when the toast has closed itself; 0 keeps its default
    // lifetime.
    void showSuccessToast(const QString &text, int lifetimeMs = 0);

private:
    LoadingWd *m_loading;
};
