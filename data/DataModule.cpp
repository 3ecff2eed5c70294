#include "DataModule.h"

TDataModule1* DataModule1 = nullptr;
