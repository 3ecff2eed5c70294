/*
 * Checks a dialog's caption, size and font, and optionally whether its size can change;
 * SCOPED_TRACE tags every failure with the caption.
 */
#include "DialogChecks.h"

#include <QDialog>
#include <gtest/gtest.h>

void ExpectDialogLook(const QDialog& dialog, const QString& caption, QSize size,
                      DialogSizing sizing) {
    SCOPED_TRACE(caption.toStdString());
    EXPECT_EQ(dialog.windowTitle(), caption);
    EXPECT_EQ(dialog.size(), size);
    // Fixed means equal minimum and maximum sizes, Resizable means unequal ones, and Unchecked
    // skips this check.
    if (sizing == DialogSizing::Fixed) {
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    } else if (sizing == DialogSizing::Resizable) {
        EXPECT_NE(dialog.minimumSize(), dialog.maximumSize());
    }
    EXPECT_EQ(dialog.font().pixelSize(), 14);
    EXPECT_EQ(dialog.font().families().value(0), QStringLiteral("宋体"));
}
