// Runs the tests of the source file that is named, or all that GoogleTest's own options select.
#include <gtest/gtest.h>

int main(int count, char** arguments) {
  testing::InitGoogleTest(&count, arguments);
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  if (count > 1) {
    std::string filter;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (!std::string_view(test.file()).ends_with("/" + std::string(arguments[1]))) continue;
        filter += std::string(suite.name()) + "." + test.name() + ":";
      }
    }
    GTEST_FLAG_SET(filter, filter);
  }
  return RUN_ALL_TESTS() || all.test_to_run_count() == 0;
}
