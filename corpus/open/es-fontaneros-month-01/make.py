# Calendario mensual de Fontanería Hermanos Soler (Valencia) - LibreOffice Calc (.ods)
import calendar, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Calendario diciembre 2027.ods"
GRIS = PatternFill("solid", fgColor="E7E6E6")
ROJO = PatternFill("solid", fgColor="F8CBAD")
thin = Side(style="thin", color="7F7F7F")

DIAS = {
    1: ["Vicente + Álex: Av. del Puerto 14", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32 (bajantes)"],
    2: ["Vicente + Álex: Pto. 14", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa 8:00", "Pepe: C/ Sueca 32 8:00", "Pepe: Bar El Trinquet 8:00 (avería)"],
    3: ["Vicente: Pto. 14", "Álex: curso PRL (todo el día)", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32"],
    6: ["FESTIVO", "Día de la Constitución"],
    7: ["PUENTE", "taller cerrado"],
    8: ["FESTIVO", "Inmaculada Concepción", "Guardia: Quique"],
    9: ["Vicente + Álex: Pto. 14", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32", "Bar El Trinquet – ¿quién?"],
    10: ["Vicente + Álex: Pto. 14 (acabar)", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    13: ["Vicente + Álex: C/ Cuba 21 (cocina)", "Paco: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32"],
    14: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32"],
    15: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna (Toni por la tarde, médico)", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32"],
    16: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna – prueba de presión", "Quique: Hotel Malvarrosa", "Pepe: C/ Sueca 32 (fin)"],
    17: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna", "Quique: BAJA (gripe)", "Pepe: Hotel Malvarrosa (cubre a Quique)"],
    20: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna", "Quique: BAJA", "Pepe: Hotel Malvarrosa"],
    21: ["Vicente + Álex: C/ Cuba 21", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet (reforma aseos)"],
    22: ["Vicente + Álex: C/ Cuba 21 (acabar)", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    23: ["Vicente + Álex: Almacén – inventario", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    24: ["TODOS hasta las 14:00", "Vicente + Álex: Almacén", "Paco + Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    25: ["NAVIDAD"],
    27: ["Vicente + Álex: Almacén", "Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    28: ["Vicente: Almacén", "Paco + Toni: Obra Paterna", "Quique + Álex: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    29: ["Vicente + Álex: Almacén", "Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Bar El Trinquet"],
    30: ["Vicente + Álex: Almacén", "Toni + Pepe: Obra Paterna", "Quique: Hotel Malvarrosa"],
    31: ["Cerramos a las 14:00", "Vicente: Almacén", "Toni: Obra Paterna", "Quique: Hotel Malvarrosa", "Pepe: Hotel Malvarrosa"],
}
FESTIVOS = {6, 7, 8, 25}
LINES = 5

wb = Workbook()
ws = wb.active
ws.title = "Diciembre"
ws["A1"] = "FONTANERÍA HERMANOS SOLER, S.L. — DICIEMBRE 2027"
ws["A1"].font = Font(bold=True, size=16)
ws["A2"] = "C/ Doctor Sumsi, 40 bajo · 46005 València · 963 74 21 08"
for j, n in enumerate(["LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"]):
    c = ws.cell(row=4, column=1 + j, value=n)
    c.font = Font(bold=True); c.alignment = Alignment(horizontal="center")
    c.fill = PatternFill("solid", fgColor="BDD7EE")
    ws.column_dimensions["ABCDEFG"[j]].width = 34
row = 5
for week in calendar.Calendar(0).monthdayscalendar(2027, 12):
    for j, day in enumerate(week):
        top = ws.cell(row=row, column=1 + j, value=day or None)
        top.font = Font(bold=True, size=12)
        top.alignment = Alignment(horizontal="left")
        lines = DIAS.get(day, []) if day else []
        for k in range(LINES):
            c = ws.cell(row=row + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None)
            c.font = Font(size=9)
        for k in range(LINES + 1):
            c = ws.cell(row=row + k, column=1 + j)
            if day and (day in FESTIVOS):
                c.fill = ROJO
            elif j >= 5 or not day:
                c.fill = GRIS
            c.border = Border(left=thin, right=thin, top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    row += LINES + 1
row += 1
notas = ["NOTAS:",
         "VACACIONES: Paco del 27/12 al 31/12 (vuelve el lunes 3 de enero).",
         "Quique de baja desde el 17, alta prevista el 21/12.",
         "Guardia de avisos festivos: el que pone en el día. Furgoneta 2 en el taller del 13 al 15 (ITV).",
         "Impreso el 30/11/2027"]
for t in notas:
    ws.cell(row=row, column=1, value=t).font = Font(bold=(t == "NOTAS:"))
    row += 1

tmp = tempfile.mkdtemp(prefix="soler-")
src = os.path.join(tmp, "Calendario diciembre 2027.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-es-fontaneros-month-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "ods",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
