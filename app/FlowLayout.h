#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right at their size hints and starts a new row
// where the next item would not fit, so that a band of buttons stays whole on
// a narrow window: it grows in height instead of pushing buttons off-screen.
class TFlowLayout final : public QLayout {
public:
    // `spacing` between items of a row, `rowSpacing` between rows.
    TFlowLayout(QWidget* parent, int spacing, int rowSpacing);
    ~TFlowLayout() override;
    Q_DISABLE_COPY_MOVE(TFlowLayout)

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int spacing_;
    int rowSpacing_;
};
