/*
 * Derives target lists from a bank's category tree, where subjects are children of the top
 * category and chapters are children of a subject.
 */
#include "ImportChoices.h"

std::vector<ChapterChoice> ChaptersOf(const TargetBank& bank) {
    std::vector<ChapterChoice> chapters;
    const int top = bank.Top();
    for (const TargetCategory& subject : bank.categories) {
        // A bank whose Top() is 0 yields no chapters, since no category then counts as a subject.
        if (top == 0 || subject.parent != top)
            continue;
        for (const TargetCategory& chapter : bank.categories)
            if (chapter.parent == subject.id)
                chapters.push_back({chapter.id, subject.name + QLatin1Char('/') + chapter.name});
    }
    return chapters;
}

std::vector<TImportDialog::Choice> ImportChoicesFor(const TargetBank& bank) {
    // The new-subject choice is always first, so index 0 is never a chapter target; the dialog
    // relies on this when naming targets after the file.
    std::vector<TImportDialog::Choice> choices = {
        {QStringLiteral("新的科目（以文件命名，文件中的分类成为章节）"),
         {ImportTarget::Kind::Subject, {}, 0}}};
    for (const ChapterChoice& chapter : ChaptersOf(bank))
        choices.push_back({QStringLiteral("放入章节：") + chapter.caption,
                           {ImportTarget::Kind::Chapter, {}, chapter.id}});
    return choices;
}
