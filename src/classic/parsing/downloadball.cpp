/*
 * Starts the download ball animation on the main window, first asking that window by name for the
 * point where the ball should land.
 */
#include "classic/parsing/downloadball.h"

#include "common/logging.h"
#include "widgets/ballwd.h"
#include "widgets/kitsupport.h"

#include <QMetaObject>
#include <QPoint>

void flyDownloadBall()
{
    QWidget *window = mainWindowPointer;
    if (!window)
        return;
    // invokeMethod returns false when the window has no invokable of that name and return type, so
    // end is only used after it succeeds.
    QPoint end;
    // The classic main window names its download point; another window has none.
    if (!QMetaObject::invokeMethod(window, "redBallAnimationEndPoint", Qt::DirectConnection,
                                   Q_RETURN_ARG(QPoint, end))) {
        qCDebug(lcClassic) << "[Download] main window has no download point; no ball";
        return;
    }
    auto *ball = new BallWd(window);
    ball->setTarget(nullptr);
    ball->animation(end);
}
