#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TBrowserHost;
class TColorSwatch;
class TNumberBox;

// The appearance dialog ("考试界面设置"): font, font size, text colour,
// background colour and line spacing of the question pages, with a sample
// paper as a live preview. Every change acts on the current appearance values
// of Global.h at once; "确定" stores them in 系统参数 and rewrites css/Main.css.
// "取消" stores nothing, yet the current values keep the changes.
class TFrmUISet final : public QDialog {
    Q_OBJECT
public:
    // Writes the preview and sets the controls from the current values; a
    // parent centres the dialog over it. Raises BrowserError.
    explicit TFrmUISet(QWidget* parent = nullptr);

    // Writes the preview page into the preview browser.
    void CreateUI();
    // Replaces the preview browser by a new one and writes the page again.
    void ReCreateUI();

    // The changes of the controls: each sets its value and rebuilds the preview.
    void ComboBox1Change();
    void SpinEdit2Change();
    void Panel2Click();
    void Panel3Click();
    void SpinEdit1Change();
    // "恢复默认值": the default look, shown but not stored.
    void BitBtn1Click();
    // "确定": stores the five values, rewrites the stylesheet and closes with OK.
    // Raises DbError or PageError; the values stored before the failure stay.
    void BitBtn2Click();

    QWidget* WebBrowserPlace = nullptr;
    TBrowserHost* WebBrowser1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;        // 字体
    QComboBox* ComboBox1 = nullptr;  // the installed fonts
    QLabel* Label2 = nullptr;        // 字号
    TNumberBox* SpinEdit2 = nullptr; // font size, 10 to 48
    QLabel* Label3 = nullptr;        // 字体颜色
    TColorSwatch* Panel2 = nullptr;
    QLabel* Label4 = nullptr; // 背景色
    TColorSwatch* Panel3 = nullptr;
    QLabel* Label5 = nullptr;        // 行间距
    TNumberBox* SpinEdit1 = nullptr; // line spacing, 120 to 400
    QPushButton* BitBtn1 = nullptr;  // 恢复默认值
    QPushButton* BitBtn2 = nullptr;  // 确定
    QPushButton* BitBtn3 = nullptr;  // 取消

private:
    void buildForm();
    void buildPanel();
    void FormCreate();
    void selectFont(const QString& name);
    void showColors();
};
