#pragma once
#include <gtest/gtest.h>

#include "recognize/Recognizer.h"
#include "support/PendingError.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

// Recognition on a virtual PC whose current directory is a scratch folder.
class RecognitionTest : public ::testing::Test {
 protected:
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  Recognizer recognizer{pc.Services.Dos()};
};
