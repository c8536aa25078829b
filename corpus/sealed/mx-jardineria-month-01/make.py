# Calendario mensual de jardinería (Cuernavaca) con iniciales - LibreOffice Calc (.ods)
import calendar, datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "JULIO 2024 jardines.ods"
VERDE = PatternFill("solid", fgColor="E2EFDA")
GRIS = PatternFill("solid", fgColor="EDEDED")
AZUL = PatternFill("solid", fgColor="BDD7EE")
thin = Side(style="thin", color="70AD47")
BASE = {
    0: [("Las Palmas", "RG, JM, IP"), ("Hotel Jacarandas", "CR, LN"), ("Sra. Olvera", "AB, PR")],
    1: [("Club Los Amates", "RG, JM, IP, CR"), ("Escuela Bilingüe", "LN, AB"), ("Vivero", "PR")],
    2: [("Las Palmas", "RG, JM"), ("Hotel Jacarandas", "IP, CR, LN"), ("Sra. Olvera", "AB, PR")],
    3: [("Club Los Amates", "RG, JM, IP, CR"), ("Escuela Bilingüe", "LN"), ("Vivero", "AB, PR")],
    4: [("Las Palmas", "RG, JM, IP"), ("Hotel Jacarandas", "CR, LN"), ("Club Los Amates", "AB, PR")],
    5: [("Hotel Jacarandas", "CR, LN (medio día)"), ("Vivero", "RG, JM, IP, AB, PR (medio día)")],
}


def box(day):
    d = datetime.date(2024, 7, day)
    wd = d.weekday()
    if wd == 6:
        return ["descanso"]
    if day == 18:
        return ["LLUVIA – se suspendió todo", "(tormenta desde las 6 am)"]
    lines = [list(x) for x in BASE[wd]]
    if 15 <= day <= 20:
        for x in lines:
            if day != 17:
                x[1] = x[1].replace(", LN", "").replace("LN, ", "").replace("LN", "").strip()
    if day == 8:
        lines[0][1] = "RG, JM"
        lines.append(["IP", "cita IMSS"])
    if day == 23:
        lines[1][1] = "LN, AB, RG"
    if day == 26:
        lines[2][1] = "PR"
    if day == 29:
        lines[2] = ["Sra. Olvera", "¿?"]
        lines.append(["Vivero", "AB, PR (pedido grande)"])
    out = []
    for a, b in lines:
        if a == "Escuela Bilingüe" and not b:
            out.append("Escuela Bilingüe – (nadie, LN vacaciones)")
        elif a == "IP":
            out.append("IP: cita IMSS")
        else:
            out.append(f"{a} – {b}" if b else a)
    return out


wb = Workbook()
ws = wb.active
ws.title = "Julio"
ws["A1"] = "JARDINES Y PAISAJES DE MORELOS — JULIO 2024"
ws["A1"].font = Font(bold=True, size=15)
ws["A2"] = "RG = Rogelio Gómez · JM = Juan Martínez · IP = Isidro Pérez · CR = Ceferino Reyes · LN = Lupita Nava · AB = Anastasio Bello (Tacho) · PR = Policarpo Ruiz (Poli)"
ws["A3"] = "Vacaciones: LN del 15 al 20 de julio"
for j, n in enumerate(["DOMINGO", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"]):
    c = ws.cell(row=5, column=1 + j, value=n)
    c.font = Font(bold=True); c.fill = VERDE; c.alignment = Alignment(horizontal="center")
    ws.column_dimensions["ABCDEFG"[j]].width = 30
LINES = 5
r = 6
for week in calendar.Calendar(6).monthdayscalendar(2024, 7):
    for j, day in enumerate(week):
        ws.cell(row=r, column=1 + j, value=day or None).font = Font(bold=True)
        lines = box(day) if day else []
        for k in range(LINES):
            ws.cell(row=r + 1 + k, column=1 + j, value=lines[k] if k < len(lines) else None).font = Font(size=9)
        for k in range(LINES + 1):
            c = ws.cell(row=r + k, column=1 + j)
            if j == 0 or not day:
                c.fill = GRIS
            if day == 18:
                c.fill = AZUL
            c.border = Border(left=thin, right=thin, top=thin if k == 0 else None, bottom=thin if k == LINES else None)
    r += LINES + 1
ws.cell(row=r + 1, column=1, value="Las Palmas = Fracc. Las Palmas (áreas comunes) · Sra. Olvera = casa en Rancho Cortés · Vivero = vivero propio en Ahuatepec")
ws.cell(row=r + 2, column=1, value="Sábados medio día. Domingos descanso.")

tmp = tempfile.mkdtemp(prefix="jardmx-")
src = os.path.join(tmp, "JULIO 2024 jardines.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-mx-jardineria-month-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "ods",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
