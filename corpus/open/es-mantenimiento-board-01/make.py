# Cuadro semanal por cliente - mantenimiento de edificios (València) - Excel 97-2003 (.xls) con tachado y columna oculta
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Cuadro semana Fallas 2025.xls"
FALLA = PatternFill("solid", fgColor="F8CBAD")
HEAD = PatternFill("solid", fgColor="FFD966")
thin = Side(style="thin"); BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
F = "FESTIVO"
ROWS = [
    ("Torre Ademuz (oficinas)", "Av. Ademuz 31", 38, ["Vicent, Xavi", "Vicent, Xavi", F, "Vicent, Xavi", "Vicent, Xavi"]),
    ("CC Arena Sur", "C/ Arquitecto Rodríguez 2", 42, ["Rafa, Sergio", "Rafa, Sergio", "Rafa (guardia)", "Rafa, Sergio", "Rafa, Sergio"]),
    ("Residencia Benimaclet", "C/ Emili Baró 45", 36, ["Amparo", "Amparo", "Lucía (guardia)", "Lucía", "Amparo"]),
    ("Hotel Marina Malvarrosa", "Pg. Neptú 18", 40, ["Toni, Pau", "Toni, Pau", "Toni (guardia)", "STRIKE", "Toni, Pau"]),
    ("Campus Tecnológico Paterna", "Parc Tecnològic, C/ Charles Darwin 6", 38, ["Juanba, Quique", "Juanba, Quique", F, "Juanba", "Juanba, Quique"]),
    ("Preventivos (ascensores / PCI)", "ruta", 35, ["Lucía", "Lucía", F, "aplazado", "Lucía, Xavi"]),
    ("Colegio Jesuitas – revisión cuadros", "C/ Gregorio Mayans 3", 45, [None, None, F, None, "PENDIENTE"]),
]
tmp = tempfile.mkdtemp(prefix="mantval-")
wb = Workbook()
ws = wb.active
ws.title = "Semana 12"
ws["A1"] = "SERVEIS DE MANTENIMENT TÚRIA, S.L."
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Cuadro de personal por cliente — semana 12 (17 a 21 de marzo de 2025)"
hdr = ["Cliente", "Dirección", "€/h", "Lun 17", "Mar 18", "Mié 19", "Jue 20", "Vie 21"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
r = 5
for cli, dirc, eur, cells in ROWS:
    ws.cell(row=r, column=1, value=cli).font = Font(bold=True)
    ws.cell(row=r, column=2, value=dirc)
    ws.cell(row=r, column=3, value=eur)
    for j, v in enumerate(cells):
        c = ws.cell(row=r, column=4 + j)
        if v == "STRIKE":
            c.value = "Vicent, Toni"
            c.font = Font(strike=True)
        else:
            c.value = v
        if j == 2:
            c.fill = FALLA
        c.alignment = Alignment(wrap_text=True)
    for col in range(1, 9):
        ws.cell(row=r, column=col).border = BOX
    r += 1
r += 1
for t in ["NOTAS:",
          "Fallas: lunes y martes cortes de tráfico en el centro — salid antes y aparcad en el polígono.",
          "Miércoles 19 San José — festivo. Guardias: Rafa (CC), Lucía (Residencia), Toni (Hotel).",
          "Amparo — vacaciones jueves 20 y viernes 21.",
          "Jueves en el hotel van Pau y Toni (Vicent se queda en la Torre)."]:
    ws.cell(row=r, column=1, value=t).font = Font(bold=(t == "NOTAS:"))
    r += 1
ws.column_dimensions["C"].hidden = True
ws.column_dimensions["A"].width = 34
ws.column_dimensions["B"].width = 30
for col in "DEFGH":
    ws.column_dimensions[col].width = 18
src = os.path.join(tmp, "Cuadro semana Fallas 2025.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-es-mantenimiento-board-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "xls",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
