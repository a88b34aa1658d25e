' Every constant of the root object, with its value and its type.
Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

Sub Expect(name, actual, kind, expected)
  Check name, TypeName(actual) & " " & actual, kind & " " & expected
End Sub

Expect "BottomLeft", z.BottomLeft, "Integer", 1
Expect "BottomCenter", z.BottomCenter, "Integer", 2
Expect "BottomRight", z.BottomRight, "Integer", 3
Expect "Left", z.Left, "Integer", 4
Expect "Center", z.Center, "Integer", 5
Expect "Right", z.Right, "Integer", 6
Expect "TopLeft", z.TopLeft, "Integer", 7
Expect "TopCenter", z.TopCenter, "Integer", 8
Expect "TopRight", z.TopRight, "Integer", 9
Expect "Top", z.Top, "Integer", 8
Expect "Bottom", z.Bottom, "Integer", 2
Expect "TopLeft2", z.TopLeft2, "Integer", 10
Expect "TopRight2", z.TopRight2, "Integer", 11
Expect "BottomLeft2", z.BottomLeft2, "Integer", 12
Expect "BottomRight2", z.BottomRight2, "Integer", 13
Expect "Transparent", z.Transparent, "Long", &HFF000000
Expect "Palette", z.Palette, "Long", &HFFFF0000
Expect "BackgroundColor", z.BackgroundColor, "Long", &HFFFF0000
Expect "LineColor", z.LineColor, "Long", &HFFFF0001
Expect "textColor", z.textColor, "Long", &HFFFF0002
Expect "DataColor", z.DataColor, "Long", &HFFFF0008
Expect "SameAsMainColor", z.SameAsMainColor, "Long", &HFFFF0007
Expect "HLOCDefault", z.HLOCDefault, "Integer", 0
Expect "HLOCOpenClose", z.HLOCOpenClose, "Integer", 1
Expect "HLOCUpDown", z.HLOCUpDown, "Integer", 2
Expect "DiamondPointer", z.DiamondPointer, "Integer", 0
Expect "TriangularPointer", z.TriangularPointer, "Integer", 1
Expect "ArrowPointer", z.ArrowPointer, "Integer", 2
Expect "ArrowPointer2", z.ArrowPointer2, "Integer", 3
Expect "LinePointer", z.LinePointer, "Integer", 4
Expect "PencilPointer", z.PencilPointer, "Integer", 5
Expect "TriangularPointer2", z.TriangularPointer2, "Integer", 6
Expect "LinePointer2", z.LinePointer2, "Integer", 7
Expect "ChartBackZ", z.ChartBackZ, "Integer", 256
Expect "ChartFrontZ", z.ChartFrontZ, "Long", 65535
Expect "PlotAreaZ", z.PlotAreaZ, "Integer", 4096
Expect "GridLinesZ", z.GridLinesZ, "Integer", 8192
Expect "XAxisSymmetric", z.XAxisSymmetric, "Integer", 1
Expect "XAxisSymmetricIfNeeded", z.XAxisSymmetricIfNeeded, "Integer", 2
Expect "YAxisSymmetric", z.YAxisSymmetric, "Integer", 4
Expect "YAxisSymmetricIfNeeded", z.YAxisSymmetricIfNeeded, "Integer", 8
Expect "XYAxisSymmetric", z.XYAxisSymmetric, "Integer", 16
Expect "XYAxisSymmetricIfNeeded", z.XYAxisSymmetricIfNeeded, "Integer", 32
Expect "XAxisAtOrigin", z.XAxisAtOrigin, "Integer", 1
Expect "YAxisAtOrigin", z.YAxisAtOrigin, "Integer", 2
Expect "XYAxisAtOrigin", z.XYAxisAtOrigin, "Integer", 3
Expect "NoValue", z.NoValue, "Double", 1.7E+308
Expect "LogTick", z.LogTick, "Double", 1.6E+308
Expect "MinorTickOnly", z.MinorTickOnly, "Double", -1.7E+308
Expect "MicroTickOnly", z.MicroTickOnly, "Double", -1.6E+308
Expect "LinearTick", z.LinearTick, "Double", 1.5E+308
Expect "tickInc", z.tickInc, "Double", 1E+200
Expect "TouchBar", z.TouchBar, "Double", -1.7E-100
Expect "AutoGrid", z.AutoGrid, "Integer", -2
Expect "NoAntiAlias", z.NoAntiAlias, "Integer", 0
Expect "AntiAlias", z.AntiAlias, "Integer", 1
Expect "AutoAntiAlias", z.AutoAntiAlias, "Integer", 2
Expect "ClearType", z.ClearType, "Integer", 3
Expect "CompatAntiAlias", z.CompatAntiAlias, "Integer", 6
Expect "TryPalette", z.TryPalette, "Integer", 0
Expect "ForcePalette", z.ForcePalette, "Integer", 1
Expect "NoPalette", z.NoPalette, "Integer", 2
Expect "Quantize", z.Quantize, "Integer", 0
Expect "OrderedDither", z.OrderedDither, "Integer", 1
Expect "ErrorDiffusion", z.ErrorDiffusion, "Integer", 2
Expect "BoxFilter", z.BoxFilter, "Integer", 0
Expect "LinearFilter", z.LinearFilter, "Integer", 1
Expect "QuadraticFilter", z.QuadraticFilter, "Integer", 2
Expect "BSplineFilter", z.BSplineFilter, "Integer", 3
Expect "HermiteFilter", z.HermiteFilter, "Integer", 4
Expect "CatromFilter", z.CatromFilter, "Integer", 5
Expect "MitchellFilter", z.MitchellFilter, "Integer", 6
Expect "SincFilter", z.SincFilter, "Integer", 7
Expect "LanczosFilter", z.LanczosFilter, "Integer", 8
Expect "GaussianFilter", z.GaussianFilter, "Integer", 9
Expect "HanningFilter", z.HanningFilter, "Integer", 10
Expect "HammingFilter", z.HammingFilter, "Integer", 11
Expect "BlackmanFilter", z.BlackmanFilter, "Integer", 12
Expect "BesselFilter", z.BesselFilter, "Integer", 13
Expect "PNG", z.PNG, "Integer", 0
Expect "GIF", z.GIF, "Integer", 1
Expect "JPG", z.JPG, "Integer", 2
Expect "WMP", z.WMP, "Integer", 3
Expect "BMP", z.BMP, "Integer", 4
Expect "SVG", z.SVG, "Integer", 5
Expect "SVGZ", z.SVGZ, "Integer", 6
Expect "PDF", z.PDF, "Integer", 7
Expect "Overlay", z.Overlay, "Integer", 0
Expect "Stack", z.Stack, "Integer", 1
Expect "depth", z.depth, "Integer", 2
Expect "Side", z.Side, "Integer", 3
Expect "Percentage", z.Percentage, "Integer", 4
Check "defaultPalette", UBound(z.defaultPalette), 39
Check "whiteOnBlackPalette", UBound(z.whiteOnBlackPalette), 39
Check "transparentPalette", UBound(z.transparentPalette), 39
Expect "NoSymbol", z.NoSymbol, "Integer", 0
Expect "SquareSymbol", z.SquareSymbol, "Integer", 1
Expect "DiamondSymbol", z.DiamondSymbol, "Integer", 2
Expect "TriangleSymbol", z.TriangleSymbol, "Integer", 3
Expect "RightTriangleSymbol", z.RightTriangleSymbol, "Integer", 4
Expect "LeftTriangleSymbol", z.LeftTriangleSymbol, "Integer", 5
Expect "InvertedTriangleSymbol", z.InvertedTriangleSymbol, "Integer", 6
Expect "CircleSymbol", z.CircleSymbol, "Integer", 7
Expect "CrossSymbol", z.CrossSymbol, "Integer", 8
Expect "Cross2Symbol", z.Cross2Symbol, "Integer", 9
Expect "NoShape", z.NoShape, "Integer", 0
Expect "SquareShape", z.SquareShape, "Integer", 1
Expect "DiamondShape", z.DiamondShape, "Integer", 2
Expect "TriangleShape", z.TriangleShape, "Integer", 3
Expect "RightTriangleShape", z.RightTriangleShape, "Integer", 4
Expect "LeftTriangleShape", z.LeftTriangleShape, "Integer", 5
Expect "InvertedTriangleShape", z.InvertedTriangleShape, "Integer", 6
Expect "CircleShape", z.CircleShape, "Integer", 7
Expect "CircleShapeNoShading", z.CircleShapeNoShading, "Integer", 10
Expect "GlassSphereShape", z.GlassSphereShape, "Integer", 15
Expect "GlassSphere2Shape", z.GlassSphere2Shape, "Integer", 16
Expect "SolidSphereShape", z.SolidSphereShape, "Integer", 17
Expect "NewShape", z.NewShape, "Long", &HB0000001
Expect "DashLine", z.DashLine, "Long", 1285
Expect "DotLine", z.DotLine, "Long", 514
Expect "DotDashLine", z.DotDashLine, "Long", &H05050205
Expect "AltDashLine", z.AltDashLine, "Long", &H0A050505
Check "goldGradient", UBound(z.goldGradient), 7
Check "silverGradient", UBound(z.silverGradient), 7
Check "redMetalGradient", UBound(z.redMetalGradient), 7
Check "blueMetalGradient", UBound(z.blueMetalGradient), 7
Check "greenMetalGradient", UBound(z.greenMetalGradient), 7
Expect "SideLayout", z.SideLayout, "Integer", 0
Expect "CircleLayout", z.CircleLayout, "Integer", 1
Expect "NormalLegend", z.NormalLegend, "Integer", 0
Expect "ReverseLegend", z.ReverseLegend, "Integer", 1
Expect "NoLegend", z.NoLegend, "Integer", 2
Expect "PixelScale", z.PixelScale, "Integer", 0
Expect "XAxisScale", z.XAxisScale, "Integer", 1
Expect "YAxisScale", z.YAxisScale, "Integer", 2
Expect "EndPoints", z.EndPoints, "Integer", 3
Expect "AngularAxisScale", z.AngularAxisScale, "Integer", 1
Expect "RadialAxisScale", z.RadialAxisScale, "Integer", 2
Expect "NormalGlare", z.NormalGlare, "Integer", 3
Expect "ReducedGlare", z.ReducedGlare, "Integer", 2
Expect "NoGlare", z.NoGlare, "Integer", 1
Expect "DefaultShading", z.DefaultShading, "Integer", 0
Expect "FlatShading", z.FlatShading, "Integer", 1
Expect "LocalGradientShading", z.LocalGradientShading, "Integer", 2
Expect "GlobalGradientShading", z.GlobalGradientShading, "Integer", 3
Expect "ConcaveShading", z.ConcaveShading, "Integer", 4
Expect "RoundedEdgeNoGlareShading", z.RoundedEdgeNoGlareShading, "Integer", 5
Expect "RoundedEdgeShading", z.RoundedEdgeShading, "Integer", 6
Expect "RadialShading", z.RadialShading, "Integer", 7
Expect "RingShading", z.RingShading, "Integer", 8
Expect "MonotonicNone", z.MonotonicNone, "Integer", 0
Expect "MonotonicX", z.MonotonicX, "Integer", 1
Expect "MonotonicY", z.MonotonicY, "Integer", 2
Expect "MonotonicXY", z.MonotonicXY, "Integer", 3
Expect "MonotonicAuto", z.MonotonicAuto, "Integer", 4
Expect "ConstrainedLinearRegression", z.ConstrainedLinearRegression, "Integer", 0
Expect "LinearRegression", z.LinearRegression, "Integer", 1
Expect "ExponentialRegression", z.ExponentialRegression, "Integer", -1
Expect "LogarithmicRegression", z.LogarithmicRegression, "Integer", -2
Expect "SmoothShading", z.SmoothShading, "Integer", 0
Expect "TriangularShading", z.TriangularShading, "Integer", 1
Expect "RectangularShading", z.RectangularShading, "Integer", 2
Expect "TriangularFrame", z.TriangularFrame, "Integer", 3
Expect "RectangularFrame", z.RectangularFrame, "Integer", 4
Expect "DataBound", z.DataBound, "Double", -1.7E-100
Expect "AggregateSum", z.AggregateSum, "Integer", 0
Expect "AggregateAvg", z.AggregateAvg, "Integer", 1
Expect "AggregateStdDev", z.AggregateStdDev, "Integer", 2
Expect "AggregateMin", z.AggregateMin, "Integer", 3
Expect "AggregateMed", z.AggregateMed, "Integer", 4
Expect "AggregateMax", z.AggregateMax, "Integer", 5
Expect "AggregatePercentile", z.AggregatePercentile, "Integer", 6
Expect "AggregateFirst", z.AggregateFirst, "Integer", 7
Expect "AggregateLast", z.AggregateLast, "Integer", 8
Expect "AggregateCount", z.AggregateCount, "Integer", 9
Expect "MouseUsageDefault", z.MouseUsageDefault, "Integer", 0
Expect "MouseUsageScroll", z.MouseUsageScroll, "Integer", 2
Expect "MouseUsageZoomIn", z.MouseUsageZoomIn, "Integer", 3
Expect "MouseUsageZoomOut", z.MouseUsageZoomOut, "Integer", 4
Expect "DirectionHorizontal", z.DirectionHorizontal, "Integer", 0
Expect "DirectionVertical", z.DirectionVertical, "Integer", 1
Expect "DirectionHorizontalVertical", z.DirectionHorizontalVertical, "Integer", 2
Expect "TreeMapSquarify", z.TreeMapSquarify, "Integer", 1
Expect "TreeMapStrip", z.TreeMapStrip, "Integer", 2
Expect "TreeMapBinaryBySize", z.TreeMapBinaryBySize, "Integer", 3
Expect "TreeMapBinaryByCount", z.TreeMapBinaryByCount, "Integer", 4
Expect "TreeMapSliceAndDice", z.TreeMapSliceAndDice, "Integer", 5

Expect "first data colour", z.defaultPalette(8), "Long", &HFF3333
Expect "short entry", z.defaultPalette(22), "Integer", &H6600
Expect "long entry", z.whiteOnBlackPalette(21), "Long", &H6600
Expect "transparent entry", z.transparentPalette(36), "Long", &H800000FF
Check "gradient", z.goldGradient, Array(0, &HFFE743, 96, &HFFFFE0, 176, &HFFF0B0, 256, &HFFE743)

Dim other : Set other = CreateObject("Zintaro.API")
z.NoValue = 5
z.defaultPalette(0) = 6
Check "own copies", Array(z.NoValue, z.defaultPalette(0), other.NoValue, other.defaultPalette(0)), Array(5, 6, 1.7E+308, &HFFFFFF)
Done
