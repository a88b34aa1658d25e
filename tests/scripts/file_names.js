// Files whose names are in any script, which VBScript under Wine cannot spell.
var z = new ActiveXObject("Zintaro.API");
var fso = new ActiveXObject("Scripting.FileSystemObject");
var name = fso.GetSpecialFolder(2) + "\\Diagramm " + String.fromCharCode(0xE4, 0x56FE, 0x20AC) + ".png";
var chart = z.MultiChart(40, 30);
check("written", chart.makeChart(name), 1);
check("under that name", fso.FileExists(name), true);
var surface = z.DrawArea();
check("read back", surface.load(name), true);
check("whole", surface.getWidth(), 40);
done();
