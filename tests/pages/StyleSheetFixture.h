#pragma once

#include <QStringList>

// The appearance settings of the examples: 宋体, 14px, toolbar 12px, #000000 on
// #C8EDCC, line spacing 140.
void UseExampleSettings();
// The 30 rules of Main.css for those settings.
QStringList ExampleRules();
// The 29 rules of the preview's style block for those settings.
QStringList ExamplePreviewRules();
