' Colours and effects that boxes, bars and backgrounds take: gradients, patterns, metals, and raised looks.
Set z = CreateObject("Zintaro.API")

Set c = z.MultiChart(600, 330, &HFFFFFF)
Call c.addTitle("Colours and effects", "bold", 12)

Sub Swatch(x, y, color, effect, name)
  Set box = c.addText(x, y, "", "", 8, z.textColor, z.TopLeft)
  box.setSize 100, 56
  box.setBackground color, z.Transparent, effect
  box.setRoundedCorners 0
  Call c.addText(x + 50, y + 60, name, "", 8, &H404040, z.TopCenter)
End Sub

blue = &H3A6FB0
Call Swatch(20, 40, blue, 3, "raised 3")
Call Swatch(140, 40, blue, -3, "sunken 3")
Call Swatch(260, 40, blue, z.glassEffect(), "glass")
Call Swatch(380, 40, blue, z.softLighting(), "soft lighting")
Call Swatch(500, 40, blue, z.flatBorder(4), "flat border")
Call Swatch(20, 140, blue, z.barLighting(), "bar lighting")
Call Swatch(140, 140, blue, z.cylinderEffect(), "cylinder")
Call Swatch(260, 140, blue, z.phongLighting(), "phong lighting")
Call Swatch(380, 140, z.metalColor(&H99BBDD), 0, "metal")
Call Swatch(500, 140, z.brushedSilverColor(), 0, "brushed silver")
Call Swatch(20, 240, z.goldColor(), 0, "gold")
Call Swatch(140, 240, c.gradientColor(z.redMetalGradient, 90, 100 / 256, 140, 0), 0, "gradient array")
Call Swatch(260, 240, c.patternColor(Array(&HFFFFFF, &H3A6FB0, &H3A6FB0, &HFFFFFF), 2), 0, "pattern")
Call Swatch(380, 240, c.radialGradientColor(430, 268, 50, 28, &HFFFFFF, blue), 0, "radial")
Call Swatch(500, 240, c.linearGradientColor(500, 240, 520, 240, &HD0E0F0, blue, True), 0, "periodic")

c.makeChart "colours_and_effects.png"
