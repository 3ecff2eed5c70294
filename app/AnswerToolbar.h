#pragma once

#include <QWidget>

class QPushButton;
class TPictureButton;

// The toolbar band above the browser: the commands that act on the shown paper.
// Buttons keep the names by which the main window's handlers know them.
class TAnswerToolbar final : public QWidget {
    Q_OBJECT
public:
    explicit TAnswerToolbar(QWidget* parent);

    TPictureButton* ToolButton1;   // 显示全部答案 / 隐藏全部答案
    TPictureButton* ToolButton2;   // 放大
    TPictureButton* ToolButton3;   // 缩小
    TPictureButton* ToolButton4;   // 界面设置
    TPictureButton* ToolButton5;   // 重新答题
    TPictureButton* ToolButton6;   // 试题过滤
    TPictureButton* ToolButton7;   // 打印试题
    TPictureButton* ToolButton8;   // 批阅试卷
    TPictureButton* ToolButton9;   // 全屏显示 / 退出全屏
    TPictureButton* ToolButton10;  // 导出PDF
    QPushButton* PracticeSettings; // 练习设置: only while today's paper is shown
};
