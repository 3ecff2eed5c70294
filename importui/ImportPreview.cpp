/*
 * Builds the preview paper for an import plan by turning the plan into an in-memory Bank and
 * writing it with the bank writer into a scratch data file. It then asks the page generator for a
 * catalogue page of every question. Type rows take points and notes from the target bank and an
 * option style from the plan. Categories are one root "预览" with one child per planned chapter, and
 * questions are numbered from 1 in plan order. The data file and the stylesheet copy are removed
 * and written again on each call, so the same folder serves repeated previews.
 */
#include "ImportPreview.h"

#include "BankModel.h"
#include "BankWriter.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "ImportPlan.h"
#include "ImportRun.h"
#include "PaperRequest.h"
#include "QuestionPage.h"

#include <QDir>
#include <QFile>

namespace {

// The plan's new types decide first: no options gives None, several keys gives Multiple, otherwise
// Single. Any other name falls to the known names, and every remaining type is Single; e.g. "判断题"
// gives Single.
OptionStyle styleOf(const QString& type, const ImportPlan& plan) {
    for (const PlannedType& t : plan.newTypes)
        if (t.name == type)
            return !t.options ? OptionStyle::None
                              : (t.severalKeys ? OptionStyle::Multiple : OptionStyle::Single);
    if (type == QStringLiteral("多选题"))
        return OptionStyle::Multiple;
    if (type == QStringLiteral("填空题") || type == QStringLiteral("主观题"))
        return OptionStyle::None;
    return OptionStyle::Single;
}

// Doubts are joined by "；", escaped, and set in a red note before the stem; the stem itself stays
// as markup so it renders.
QString markedText(const ParsedQuestion& q) {
    if (q.doubts.isEmpty())
        return q.text;
    return QStringLiteral("<span style=\"color:#C00000\">【请核对：%1】</span><br />")
               .arg(q.doubts.join(QStringLiteral("；")).toHtmlEscaped()) +
           q.text;
}

// One type row for each type the plan counts; a type the target has no points for gets 1 point,
// and one with no note gets an empty note.
void addTypes(Bank& bank, const ImportPlan& plan, const TargetBank& target) {
    for (const auto& [type, count] : plan.CountsByType())
        bank.types.push_back({type,
                              target.typePoints.value(type, 1),
                              styleOf(type, plan),
                              target.typeNotes.value(type),
                              {}});
}

void addQuestions(Bank& bank, const ImportPlan& plan) {
    // Category 1 is the root; chapter c becomes category c + 2 under it, which is why question i
    // is put in plan.chapterOf[i] + 2; e.g. chapter 0 is category 2.
    bank.categories.push_back({1, 0, QStringLiteral("0"), QStringLiteral("预览"), {}});
    for (std::size_t c = 0; c < plan.chapters.size(); ++c)
        bank.categories.push_back(
            {int(c) + 2, 1, QStringLiteral("1"), plan.chapters[c].Caption(), {}});
    // lastKey is passed by reference into each GroupOfQuestion call, carrying its state from one
    // question to the next.
    QString lastKey;
    for (std::size_t i = 0; i < plan.questions.size(); ++i) {
        const ParsedQuestion& q = plan.questions[i];
        // Numbers 1..n are the same numbers WritePreviewPaper asks the page generator for.
        const int number = int(i) + 1;
        const int group = GroupOfQuestion(bank.groups, q, number, lastKey, {});
        bank.questions.push_back({number,
                                  group,
                                  plan.chapterOf[i] + 2,
                                  q.type,
                                  markedText(q),
                                  q.options,
                                  q.answer,
                                  q.explanation,
                                  {},
                                  {},
                                  {}});
    }
}

} // namespace

QString WritePreviewPaper(const ImportPlan& plan, const TargetBank& target, const QString& folder,
                          const QString& styleSheet) {
    Bank bank;
    addTypes(bank, plan, target);
    addQuestions(bank, plan);
    const QString data = QDir(folder).filePath(QStringLiteral("preview.db"));
    // Removed first, so the writer never meets the previous preview's data file.
    QFile::remove(data);
    WriteBank(std::move(bank), data, DeploymentSettings::Defaults());
    QDir(folder).mkpath(QStringLiteral("css"));
    const QString css = QDir(folder).filePath(QStringLiteral("css/Main.css"));
    QFile::remove(css);
    // QFile::copy does not overwrite an existing file, which is why the old copy is removed just
    // before.
    QFile::copy(styleSheet, css);
    TDbConnection connection;
    // The page is generated from the file just written, so it shows the texts as the writer
    // converted them.
    OpenDataFile(connection, data, DeploymentSettings::Defaults());
    std::vector<int> numbers;
    for (std::size_t i = 0; i < plan.questions.size(); ++i)
        numbers.push_back(int(i) + 1);
    // The page is placed in css/, beside the copied Main.css.
    QString page = QDir(folder).filePath(QStringLiteral("css/Preview.html"));
    WriteQuestionPageFile(PaperRequest(TPageMode::Catalogue, QStringLiteral("导入预览"), numbers),
                          connection, page);
    return page;
}
