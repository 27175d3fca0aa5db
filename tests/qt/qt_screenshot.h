#pragma once
// A picture of the test program for a person to look at: not a test.

#include <string>

/// Shows the test program with two child frames and the View menu dropped down, grabs the
/// whole screen and saves it as a PNG; returns 0 when saved, 1 otherwise.
int SaveScreenshot(const std::string& strPath);
