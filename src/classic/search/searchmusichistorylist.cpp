/*
 * Drives the dropdown under a search box. showReplyUnder() turns the engine's JSON reply into a
 * string list for setHistory(), which rebuilds one row widget per text, writes the history file in
 * history mode and sizes the frame to the rows. Row clicks come back as sSearchText; close marks
 * go to onCloseItem(), which erases that text from the engine, drops the row and shrinks or closes
 * the frame. The clear button reads the history file back and erases each keyword it lists.
 */
#include "classic/search/searchmusichistorylist.h"

#include "classic/search/searchmusichistorylistitem.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    resize(460, 219);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QFrame#SearchMusicHistoryList { background: #FFFFFF; border: 1px solid #9C9C9C; "
                                 "border-radius: 8px; }\n"
                                 "QLabel#searchHistoryTitle { font-family: Poppins, \"Microsoft YaHei\"; "
                                 "font-size: 16px; color: #000000; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(kTitleSpacing);
    // The top margin and the title spacing come from the same constants that setHistory() adds up
    // when it sizes the frame.
    layout->setContentsMargins(0, kTopSpace, 0, 9);
    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setMaximumHeight(32);
    auto *titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(16, 0, 10, 0);
    m_title = new QLabel(m_titleWidget);
    m_title->setObjectName(QStringLiteral("searchHistoryTitle"));
    m_title->setMinimumHeight(kTitleHeight);
    m_title->setMaximumHeight(37);
    titleLayout->addWidget(m_title);
    titleLayout->addStretch();
    m_clearBtn = new QPushButton(m_titleWidget);
    m_clearBtn->setObjectName(QStringLiteral("clearSearchHistoryListBtn"));
    m_clearBtn->setFixedSize(28, 28);
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setFocusPolicy(Qt::NoFocus);
    m_clearBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/delete_n.png")));
    m_clearBtn->setIconSize(QSize(20, 20));
    titleLayout->addWidget(m_clearBtn);
    layout->addWidget(m_titleWidget);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral("QListWidget { border: 0; } QListWidget::item { background: #ffffff; }"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);
    retranslate();
    connect(m_clearBtn, &QPushButton::clicked, this, &SearchMusicHistoryList::onClearBtnClicked);
}

void SearchMusicHistoryList::retranslate()
{
    setWindowTitle(tr("Search History List"));
    m_title->setText(tr("Search History"));
}

bool SearchMusicHistoryList::isTitleShown() const
{
    return !m_titleWidget->isHidden();
}

void SearchMusicHistoryList::setHistory(bool isSearchHistory, const QStringList &texts)
{
    // At most kMaxRows rows are built; with 10 texts, count is 6.
    const int count = qMin(kMaxRows, texts.size());
    m_list->hide();
    m_list->clear();
    m_titleWidget->setVisible(isSearchHistory);
    if (isSearchHistory)
        writeHistoryFile(texts);
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        auto *item = new QListWidgetItem;
        item->setSizeHint(QSize(0, kRowHeight));
        m_list->addItem(item);
        auto *row = new SearchMusicHistoryListItem(this);
        row->setListItem(item);
        row->setCloseVisible(isSearchHistory);
        row->setText(texts.at(i));
        connect(row, &SearchMusicHistoryListItem::sSearchItem, this, &SearchMusicHistoryList::onSearchItem);
        connect(row, &SearchMusicHistoryListItem::sDeleteItem, this, &SearchMusicHistoryList::onCloseItem);
        m_list->setItemWidget(item, row);
    }
    m_list->show();
    // Six rows in history mode give 6×26 + 8 + 16 = 180, plus 29 + 0 for the title, so 209 px;
    // three suggestion rows give 3×26 + 24 = 102. Only the height changes here.
    int height = count * kRowHeight + kTopSpace + kBottomSpace;
    if (isSearchHistory)
        height += kTitleHeight + kTitleSpacing;
    setGeometry(x(), y(), width(), height);
}

void SearchMusicHistoryList::writeHistoryFile(const QStringList &texts)
{
    // QSaveFile writes to a temporary file and replaces the history file only on commit(), so a
    // failed write leaves the previous history in place; the failure is only logged, not reported
    // to the caller.
    const QString path = StoragePath::historyFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        qCWarning(lcClassic) << "[SearchMusicHistoryList] cannot write the search history file" << path
                             << file.errorString();
}

void SearchMusicHistoryList::onSearchItem(QString text)
{
    emit sSearchText(text);
}

void SearchMusicHistoryList::onCloseItem(QString text, QListWidgetItem *listItem)
{
    // Blank texts are not passed to the engine, the same check onClearBtnClicked() makes.
    if (!text.trimmed().isEmpty())
        Spindralutil::instance()->eraseAssociateHistory(text);
    const int row = m_list->row(listItem);
    if (row >= 0)
        delete m_list->takeItem(row);
    // The frame shrinks by one row height, 26 px; removing the last row closes it instead, and
    // sKillSearchText is sent in both cases.
    if (m_list->count() > 0)
        setGeometry(x(), y(), width(), height() - kRowHeight);
    else
        close();
    emit sKillSearchText(text);
}

void SearchMusicHistoryList::onClearBtnClicked()
{
    // Clearing erases from the engine only the keywords that the history file lists; the file
    // itself is not rewritten here, and the dropdown is hidden whether or not the file could be
    // read.
    QFile file(StoragePath::historyFile());
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > kMaxHistoryFileBytes) {
            qCWarning(lcClassic) << "[SearchMusicHistoryList] search history file too large to read:" << file.size()
                                 << "bytes";
        } else {
            const QString text = QString::fromUtf8(file.readAll());
            QJsonArray texts;
            // parseJsonArray() counts as successful when it returns 0; an empty file or a failed
            // parse erases nothing.
            if (!text.isEmpty() && parseJsonArray(text, texts) == 0) {
                for (const QJsonValue &value : qAsConst(texts)) {
                    // The engine takes an empty text as "erase everything".
                    const QString keyword = value.toString();
                    if (!keyword.trimmed().isEmpty())
                        Spindralutil::instance()->eraseAssociateHistory(keyword);
                }
            }
        }
    }
    hide();
}

void SearchMusicHistoryList::showReplyUnder(QLineEdit *edit, const QString &jsonText, bool isSearchHistory)
{
    // Replies that arrive after the box has lost the focus are dropped, so the dropdown never
    // opens under a box the user has left.
    if (QApplication::focusWidget() != edit)
        return;
    // simplified() makes text made only of spaces count as empty, so no suggestions are shown for
    // it, while history still is.
    if (edit->text().simplified().isEmpty() && !isSearchHistory)
        return;
    QJsonArray array;
    if (parseJsonArray(jsonText, array) != 0 || array.isEmpty())
        return;
    QStringList rows;
    for (const QJsonValue &value : qAsConst(array))
        rows.append(value.toString());
    setHistory(isSearchHistory, rows);
    // When the list is already open it is only refilled and resized in place; it is moved and
    // sized to the box only when it opens.
    if (isVisible())
        return;
    // For example, a box corner at global (100, 300) with the parent at global (40, 60) maps to
    // (60, 240), and the 5 px gap puts the list at (60, 245).
    const QPoint corner = edit->mapToGlobal(edit->rect().bottomLeft());
    move((parentWidget() ? parentWidget()->mapFromGlobal(corner) : corner) + QPoint(0, kGapBelowBox));
    setFixedWidth(edit->width());
    show();
    raise();
}
