' Every indicator of the finance chart, on the same prices: two stacks side by side in one picture.
Set z = CreateObject("Zintaro.API")
Set prices = z.FinanceSimulator(42, DateSerial(2027, 1, 1), DateSerial(2027, 9, 30), 86400)

Function Stack(title)
  Set f = z.FinanceChart(480)
  f.setMargins 40, 26, 50, 26
  f.setPlotAreaBorder &HAAAAAA, 6
  Call f.addPlotAreaTitle(z.TopLeft, title)
  f.setData prices.getTimeStamps(), prices.getHighData(), prices.getLowData(), prices.getOpenData(), _
    prices.getCloseData(), prices.getVolData(), 40
  Set Stack = f
End Function

Set a = Stack("Trend, volume and money flow")
a.addMainChart 120
a.addHLOC &H33AA66, &HDD4444
a.addParabolicSAR 0.02, 0.02, 0.2, z.DiamondShape, 5, &H3366CC, &H3366CC
a.addDonchianChannel 20, &HCC8800, &HF0FFE8C0
a.addVolIndicator 50, &H33AA66, &HDD4444, &H999999
a.addAroon 50, 14, &H33AA66, &HDD4444
a.addAroonOsc 50, 14, &H3366CC
a.addADX 60, 14, &H33AA66, &HDD4444, &H3366CC
a.addATR 50, 14, &H999999, &H3366CC
a.addAccDist 50, &H3366CC
a.addCLV 50, &H7733AA
a.addChaikinMoneyFlow 50, 20, &H3366CC
a.addChaikinOscillator 50, &HCC8800
a.addEaseOfMovement 50, 14, &H3366CC, &HCC8800
a.addOBV 50, &H3366CC
a.addPVT 50, &H7733AA
a.addNVI 50, 25, &H3366CC, &HCC8800
a.addPVI 50, 25, &H3366CC, &HCC8800

Set b = Stack("Oscillators, widths and momentum")
b.addMainChart 120
b.addCloseLine &H333333
b.addWeightedMovingAvg 10, &H3366CC
b.addTriMovingAvg 10, &HCC8800
b.addEnvelop 20, 0.05, &H9999DD, &HE8E8E8FF
b.addRSI 50, 14, &H7733AA, 20, &HDD4444, &H33AA66
b.addStochRSI 50, 14, &H7733AA, 30, &HDD4444, &H33AA66
b.addFastStochastic 50, 14, 3, &H3366CC, &HCC8800
b.addSlowStochastic 50, 14, 3, &H3366CC, &HCC8800
b.addWilliamR 50, 14, &H3366CC, 30, &HDD4444, &H33AA66
b.addMFI 50, 14, &H3366CC, 30, &HDD4444, &H33AA66
b.addUltimateOscillator 50, 7, 14, 28, &H3366CC, 20, &HDD4444, &H33AA66
b.addCCI 80, 20, &H3366CC, 100, &HDD4444, &H33AA66
b.addMACD 60, 26, 12, 9, &H3366CC, &HCC8800, &H999999
b.addPPO 60, 26, 12, 9, &H3366CC, &HCC8800, &H999999
b.addPVO 60, 26, 12, 9, &H3366CC, &HCC8800, &H999999
b.addDPO 50, 20, &H3366CC
b.addTRIX 50, 12, &H3366CC
b.addROC 50, 12, &H3366CC
b.addMomentum 50, 12, &H3366CC
b.addPerformance 50, &H3366CC
b.addStdDev 50, 20, &H3366CC
b.addBollingerWidth 50, 20, 2, &H3366CC
b.addDonchianWidth 50, 20, &H3366CC
b.addChaikinVolatility 50, 10, 10, &H3366CC
b.addMassIndex 50, &H3366CC, &HDD4444, &H33AA66

height = b.getHeight()
If a.getHeight() > height Then height = a.getHeight()
Set sheet = z.MultiChart(960, height, &HFFFFFF)
sheet.addChart 0, 0, a
sheet.addChart 480, 0, b
sheet.makeChart "finance_indicators.png"
