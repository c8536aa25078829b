# Parte semanal de Tejados y Cubiertas Alhambra (Granada) - días hacia abajo, personas en columnas - LibreOffice (.ods)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Parte semana santa 2026.ods"
MORADO = PatternFill("solid", fgColor="D9C3E9")
AZUL = PatternFill("solid", fgColor="BDD7EE")
CAB = PatternFill("solid", fgColor="F2F2F2")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
GENTE = ["Antonio", "Curro", "Manolo", "Pepe", "Rafa", "Nico", "El Rubio", "SIN ASIGNAR"]

wb = Workbook()
ws = wb.active
ws.title = "Semana 14"
ws["A1"] = "TEJADOS Y CUBIERTAS ALHAMBRA, S.L."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Parte semanal — Semana Santa 2026 (del 30 de marzo al 3 de abril)"
ws["A2"].font = Font(bold=True)
for j, h in enumerate(["DÍA"] + GENTE):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True, color="C00000" if h == "SIN ASIGNAR" else "000000")
    c.fill = CAB; c.border = BOX; c.alignment = Alignment(horizontal="center")
rows = [
    ("Lunes 30/03", ["vacaciones", "Cortijo Los Olivos (Alhendín)", "C/ Recogidas 18 – impermeabilización", "C/ Recogidas 18 – impermeabilización", None, "Nave Juncaril – panel sándwich", "Cortijo Los Olivos (Alhendín)", "Casa Albaicín – revisar goteras"]),
    ("Martes 31/03", None),
    ("Miércoles 01/04", ["vacaciones", "Cortijo Los Olivos + Juncaril", "Casa Albaicín", "Recogidas 18 (mañana) / Juncaril (tarde)", "Casa Albaicín", "Nave Juncaril – panel sándwich", "Cortijo Los Olivos (Alhendín)", None]),
    ("Jueves 02/04", "JUEVES SANTO — FESTIVO"),
    ("Viernes 03/04", "VIERNES SANTO — FESTIVO"),
]
r = 5
for dia, cells in rows:
    ws.cell(row=r, column=1, value=dia).font = Font(bold=True)
    ws.cell(row=r, column=1).border = BOX
    if isinstance(cells, list):
        for j, v in enumerate(cells):
            c = ws.cell(row=r, column=2 + j, value=v)
            c.alignment = Alignment(wrap_text=True, vertical="center"); c.border = BOX
    elif cells is None:  # lluvia
        c = ws.cell(row=r, column=2, value="LLUVIA — no se sube a cubierta. Todos al almacén a preparar material")
        ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=7)
        c.fill = AZUL; c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
        ws.cell(row=r, column=8, value="médico (todo el día)").border = BOX
    else:
        c = ws.cell(row=r, column=2, value=cells)
        ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=9)
        c.fill = MORADO; c.font = Font(bold=True)
        c.alignment = Alignment(horizontal="center", vertical="center")
    ws.row_dimensions[r].height = 36
    r += 1
r += 1
for t in ["NOTAS:",
          "Antonio de vacaciones toda la semana (lunes a miércoles + Semana Santa).",
          "Jueves y viernes: guardia Nico para urgencias de goteras — 600 55 44 33.",
          "Grúa (Grúas Genil) confirmada el miércoles a las 8:00 en Juncaril.",
          "Si el martes escampa a mediodía, NADIE sube: la cubierta de Recogidas resbala.",
          "Entregar los partes firmados el miércoles antes de irse."]:
    ws.cell(row=r, column=1, value=t).font = Font(bold=(t == "NOTAS:"))
    r += 1
ws.column_dimensions["A"].width = 17
for col in "BCDEFGHI":
    ws.column_dimensions[col].width = 22

tmp = tempfile.mkdtemp(prefix="tejados-")
src = os.path.join(tmp, "Parte semana santa 2026.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-es-tejados-grid-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "ods",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
