// Running lines of the close and the volume: the negative and positive volume indexes, on-balance volume and the
// price-volume trend.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

enum class VolumeTest { Fell, Rose };

// From 100, the index moves with the close on the points whose volume fell (or rose) from the last valid one, and
// keeps its value on the others.
Variant computeVolumeIndex(const FinanceChart& self, VolumeTest test) {
  const Variant &volumes = self.volData, &closes = self.closeData;
  const long last = volumes.upperBound();
  if (last < 0) throw Error(RuntimeError::SubscriptOutOfRange);
  Variant index = Variant::array(last + 1);
  double previous = 100, previousVolume = self.noValue().toDouble(), previousClose = previousVolume;
  for (long i = 0; i <= last; ++i) {
    const Variant volume = volumes.at(i);
    if (volume == self.noValue()) {
      index.setAt(i, self.noValue());
      continue;
    }
    const Variant close = closes.at(i), volumeBefore = previousVolume, closeBefore = previousClose;
    const bool moved = test == VolumeTest::Fell ? volume < volumeBefore : volume > volumeBefore;
    const bool hasPrevious = volumeBefore != self.noValue();
    const bool hasCloses = closeBefore != self.noValue() && close != self.noValue();
    const Variant value =
        hasPrevious && moved && hasCloses ? previous + ((close - closeBefore) * previous) / closeBefore : previous;
    index.setAt(i, value);
    previous = value.toDouble();
    previousVolume = volume.toDouble();
    previousClose = close.toDouble();
  }
  return index;
}

// The signal line is drawn only where the series is longer than its period.
Variant addVolumeIndex(Call& call, VolumeTest test, const wchar_t* name, const wchar_t* signalName) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant index = computeVolumeIndex(self, test);
  const Variant chart = self.addLineIndicator(call[0], index, call[2], name);
  if (Variant(index.upperBound() + 1) > period) {
    self.addLineIndicator2(chart, AM(self, index).movAvg(period).result(), call[3],
                           concatenate({signalName, period, L")"}));
  }
  return chart;
}

Variant addNVI(Call& call) { return addVolumeIndex(call, VolumeTest::Fell, L"NVI", L"NVI SMA ("); }

Variant addPVI(Call& call) { return addVolumeIndex(call, VolumeTest::Rose, L"PVI", L"PVI SMA ("); }

// The running total of the volume, added where the close rose and taken off where it fell.
Variant addOBV(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant change = AM(self, self.closeData).delta().result();
  const Variant up = AM(self, self.volData).selectGTZ(change).result();
  const Variant down = AM(self, self.volData).selectLTZ(change).result();
  return self.addLineIndicator(call[0], AM(self, up).subtract(down).acc().result(), call[1], L"OBV");
}

// The running total of the relative change of the close times the volume.
Variant addPVT(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant trend = AM(self, self.closeData).rate().subtract(1_i2).mul(self.volData).acc().result();
  return self.addLineIndicator(call[0], trend, call[1], L"PVT");
}

}  // namespace

const Family& volumeIndexMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addNVI", {"height", "period", "color", "signalColor"}, addNVI,
                        "Stacks the negative volume index, which from 100 follows the close only where the volume "
                        "fell, and its mean over period points where there are more points than that."),
          financeMember("addOBV", {"height", "color"}, addOBV,
                        "Stacks the on-balance volume, the running total of the volume added where the close rose "
                        "and taken off where it fell."),
          financeMember("addPVI", {"height", "period", "color", "signalColor"}, addPVI,
                        "Stacks the positive volume index, which from 100 follows the close only where the volume "
                        "rose, and its mean over period points where there are more points than that."),
          financeMember("addPVT", {"height", "color"}, addPVT,
                        "Stacks the price-volume trend, the running total of the relative change of the close "
                        "times the volume."),
      });
  return family;
}

}  // namespace zintaro::finance
