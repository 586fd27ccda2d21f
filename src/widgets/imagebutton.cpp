/*
 * Builds a picture-and-label row from its form and swaps both the picture and the label style
 * sheet among three states. Selection is set from outside through setSelected. While the widget is
 * selected, entering and leaving change nothing; otherwise the pointer brings the hover picture
 * together with the selected sheet. A press only emits sClicked and leaves selection to the
 * receiver.
 */
#include "widgets/imagebutton.h"

#include "ui_imagebutton.h"

ImageButton::ImageButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::image_buttonClass)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    m_ui->icon->setScaledContents(true);
    m_ui->icon->setFixedSize(16, 16);
    m_selected = false;
    m_ui->horizontalLayout->setSpacing(8);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // These are the default colours; setColors applies the normal sheet straight away.
    setColors("#797979", "#1C8DFC", "#1C8DFC");
}

ImageButton::~ImageButton()
{
    delete m_ui;
}

void ImageButton::showIcon(const QString &path)
{
    // Recorded so that shownIcon reports the path whichever state chose it.
    m_shownIcon = path;
    m_ui->icon->setPixmap(QPixmap(path));
}

void ImageButton::setIcons(const QString &normal, const QString &hover, const QString &selected)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
    m_selectedIcon = selected;
    showIcon(normal);
}

void ImageButton::setColors(const QString &normal, const QString &hover, const QString &selected)
{
    m_normalColor = normal;
    m_hoverColor = hover;
    m_selectedColor = selected;
    // The normal sheet colours labels in the normal colour and, under the pointer, in the selected
    // colour; the hover argument is only stored.
    m_normalSheet = QString("QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(normal)
                    + QString("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(selected);
    m_selectedSheet = QString("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(selected);
    setStyleSheet(m_normalSheet);
}

void ImageButton::setText(const QString &text)
{
    m_ui->text->setText(text);
}

QString ImageButton::text() const
{
    return m_ui->text->text();
}

void ImageButton::setSelected(bool selected)
{
    m_selected = selected;
    // Does not emit sClicked; the sheet and picture follow the new state at once.
    setStyleSheet(selected ? m_selectedSheet : m_normalSheet);
    showIcon(selected ? m_selectedIcon : m_normalIcon);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    // Emitted on a press of any mouse button, before the base handler runs.
    emit sClicked();
    QWidget::mousePressEvent(event);
}

void ImageButton::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    if (!m_selected) {
        showIcon(m_hoverIcon);
        // Hover reuses the selected sheet, so the label takes the selected colour.
        setStyleSheet(m_selectedSheet);
    }
    QWidget::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        showIcon(m_normalIcon);
        setStyleSheet(m_normalSheet);
    }
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
