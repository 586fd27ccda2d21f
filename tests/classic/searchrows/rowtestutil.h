#pragma once

// Result rows built the way a results page builds them: a list entry, the
// item data and the row as the entry's widget.
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "support/children.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace rowtest {

template<typename Row>
struct Holder
{
    std::unique_ptr<ListItemPrivateData> data;
    std::unique_ptr<QListWidget> ownList;
    QListWidget *list = nullptr;
    QListWidgetItem *item = nullptr;
    Row *row = nullptr;

    template<typename Make>
    Holder(QJsonObject json, QListWidget *shared, Make make)
        : data(new ListItemPrivateData(json))
    {
        if (!shared)
            ownList.reset(new QListWidget);
        list = shared ? shared : ownList.get();
        list->resize(900, 700);
        item = new QListWidgetItem(list);
        row = make(item, data.get(), list);
        list->setItemWidget(item, row);
    }

    template<typename T>
    T *child(const char *name) const
    {
        return testsupport::child<T>(row, name);
    }
};

// Quality names of the rows of one kind, in group order.
inline QStringList qualityNames(QButtonGroup *group, int kind)
{
    QStringList names;
    for (QAbstractButton *button : group->buttons()) {
        auto *row = qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
        if (row && row->kind() == kind)
            names << row->quality();
    }
    return names;
}

inline QStringList comboTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Acts on the next modal widget of type T from inside its modal run; gives
// up after `timeoutMs` so a dialog that never shows fails the test instead
// of hanging it.
template<typename T>
void onModal(QObject *context, std::function<void(T *)> act, int timeoutMs = 10000)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    auto left = std::make_shared<int>(timeoutMs / 5);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act, left] {
        T *widget = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<T *>(top); candidate && candidate->isVisible())
                widget = candidate;
        }
        if (!widget && --*left > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (widget)
            act(widget);
    });
    timer->start();
}

// Closes the next modal toast of type T and hands back its texts.
template<typename T>
void closeModal(QObject *context, QString *texts)
{
    onModal<T>(context, [texts](T *toast) {
        QStringList all;
        for (QLabel *label : toast->template findChildren<QLabel *>())
            all << label->text();
        *texts = all.join(QLatin1Char('\n'));
        toast->close();
    });
}

template<typename T>
void answerModal(QObject *context, bool accept)
{
    onModal<T>(context, [accept](T *dialog) {
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}
} // namespace rowtest
