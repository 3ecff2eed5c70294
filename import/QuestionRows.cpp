/*
 * Turns question rows into the cells of the template and supplies the example rows the template is
 * written with. TemplateCells yields fifteen cells: type, text, eight option cells, answer,
 * explanation, category, points and group.
 */
#include "QuestionRows.h"

QStringList TemplateCells(const QuestionRow& row) {
    QStringList cells = {row.type, row.text};
    // value(i) pads missing options with empty cells, so a question with four options still fills
    // all eight option columns; options past the eighth are not written.
    for (int i = 0; i < 8; ++i)
        cells << row.options.value(i);
    // Points of 0 leave the cell empty, matching the row's "not written"; 2 is written as "2".
    cells << row.answer << row.explanation << row.category
          << (row.points > 0 ? QString::number(row.points) : QString()) << row.group;
    return cells;
}

std::vector<QuestionRow> TemplateExamples() {
    const QString chapter = QStringLiteral("第一章 数据结构/1.1 线性表");
    const QString material =
        QStringLiteral("阅读下面的程序，回答后面的两道题：int a = 3; int b = a++ * 2;");
    // The last two rows carry the same material and sit next to each other, which is what
    // TableQuestions needs to read them as one group; the true/false row keeps its key as the word
    // 错误, which CompleteQuestion turns into a letter.
    return {
        {QStringLiteral("单选题"),
         QStringLiteral("下列数据结构中，属于非线性结构的是（　）。"),
         {QStringLiteral("循环队列"), QStringLiteral("二叉树"), QStringLiteral("带链的栈"),
          QStringLiteral("双向链表")},
         QStringLiteral("B"),
         QStringLiteral("二叉树是非线性结构。"),
         chapter,
         1,
         {}},
        {QStringLiteral("多选题"),
         QStringLiteral("下列属于线性结构的有（　）。"),
         {QStringLiteral("栈"), QStringLiteral("队列"), QStringLiteral("二叉树"),
          QStringLiteral("图")},
         QStringLiteral("AB"),
         QStringLiteral("栈和队列都是线性结构。"),
         chapter,
         2,
         {}},
        {QStringLiteral("判断题"),
         QStringLiteral("栈是先进先出的线性表。"),
         {},
         QStringLiteral("错误"),
         QStringLiteral("栈是后进先出的。"),
         chapter,
         1,
         {}},
        {QStringLiteral("填空题"),
         QStringLiteral("栈的特点是____，队列的特点是____。"),
         {},
         QStringLiteral("后进先出；先进先出"),
         QStringLiteral("多个空的答案用“；”分开。"),
         chapter,
         2,
         {}},
        {QStringLiteral("主观题"),
         QStringLiteral("简述顺序表和链表各自的优缺点。"),
         {},
         QStringLiteral("顺序表可随机存取，插入删除要移动元素；链表插入删除方便，不能随机存取。"),
         {},
         QStringLiteral("第一章 数据结构/1.2 链表"),
         5,
         {}},
        {QStringLiteral("单选题"),
         QStringLiteral("执行后 a 的值是（　）。"),
         {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")},
         QStringLiteral("B"),
         QStringLiteral("a++ 使 a 增加 1。"),
         QStringLiteral("第二章 程序/2.1 表达式"),
         1,
         material},
        {QStringLiteral("单选题"),
         QStringLiteral("执行后 b 的值是（　）。"),
         {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")},
         QStringLiteral("C"),
         QStringLiteral("a++ 先取 a 的值 3，再乘 2。"),
         QStringLiteral("第二章 程序/2.1 表达式"),
         1,
         material},
    };
}
