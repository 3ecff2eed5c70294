#pragma once

#include "ColumnFields.h"
#include "ImportPlan.h"

#include <QDialog>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class TBrowserHost;

// "导入试题": a question file read and shown as it would be imported, before
// anything is written. The parsed questions are a paper in a browser of the
// dialog's own (the program's page generator on a scratch copy, doubtful ones
// marked), beside the counts by type and chapter, every problem with its
// place, and the headers the reader did not know, which the user may assign
// to fields. "导入" accepts the dialog; the caller appends the plan.
class TImportDialog final : public QDialog {
    Q_OBJECT
public:
    // `target` is what the bank the questions go into holds; `targets` the
    // places the user may choose, the first chosen at first.
    struct Choice {
        QString caption;
        ImportTarget target;
    };
    TImportDialog(QWidget* parent, TargetBank target, std::vector<Choice> targets);
    ~TImportDialog() override;

    // Reads `path` and fills the preview; false (after telling the user why)
    // when the file cannot be read at all.
    bool OpenFile(const QString& path);

    const QString& FilePath() const { return path_; }
    const ImportPlan& Plan() const { return plan_; }
    const ParsedFile& File() const { return file_; }
    // The place the user chose.
    const ImportTarget& Target() const;

    void SpeedButton1Click(); // 选择文件…
    void BitBtn1Click();      // 导入
    void BitBtn3Click();      // 按所选列重新读取

    QLabel* Label1 = nullptr;            // the file
    QComboBox* ComboBox1 = nullptr;      // 导入到
    QLabel* Label2 = nullptr;            // the counts
    QListWidget* ListBox1 = nullptr;     // the problems
    QTableWidget* StringGrid1 = nullptr; // unknown headers and their fields
    QPushButton* BitBtn1 = nullptr;      // 导入
    QPushButton* BitBtn2 = nullptr;      // 取消
    QPushButton* BitBtn3 = nullptr;      // 按所选列重新读取
    TBrowserHost* WebBrowser1 = nullptr;

private:
    void buildLayout();
    QWidget* buildSide();
    bool readFile();
    void replan();
    void showUnknownColumns();
    void showSummary();
    void showPaper();
    ColumnChoices choices() const;

    TargetBank target_;
    TargetBank newBank_; // a bank made for the file holds nothing yet but its types
    std::vector<Choice> targets_;
    QString path_;
    ColumnChoices choices_;
    ParsedFile file_;
    ImportPlan plan_;
    QTemporaryDir scratch_;
};
