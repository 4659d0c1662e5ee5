// Whoever shows the screen: a terminal, a transcript, or a test recorder.
#pragma once

#include "console/screen.hpp"

namespace tambrell {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Called whenever the program is about to wait for a key, and at exit.
  virtual void Present(const Screen& screen) = 0;
};

// Shows nothing (benchmarks, and tests that only read the screen model).
class NullPresenter final : public Presenter {
 public:
  void Present(const Screen&) override {}
};

}  // namespace tambrell
