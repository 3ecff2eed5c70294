#pragma once

class QApplication;

// Loads Qt's own Chinese texts, so that standard buttons read 是/否/确定.
void LoadChineseTranslations(QApplication& app);
