# Programa semanal de pintores - CDMX - guardado como Excel 97-2003 (.xls)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "programa sem 38.xls"
ROJO = PatternFill("solid", fgColor="FF7C80")
VERDE = PatternFill("solid", fgColor="E2EFDA")
thin = Side(style="thin"); BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
D = '"'
ROWS = [
    ("Chema", "Oficinas Insurgentes 1605", D, D, D, "Taller (limpieza equipo)"),
    ("Toño H.", "Casa Coyoacán – fachada", D, "Depto. Polanco", D, "descanso"),
    ("Gera", "Casa Coyoacán – fachada", D, D, "vacaciones", "vacaciones"),
    ("Felipe", "Escuela Montessori Del Valle", D, D, D, "Escuela Montessori Del Valle"),
    ("Raúl M.", "Bodega Iztapalapa – epóxico", D, D, None, "Bodega Iztapalapa – epóxico"),
    ("Fer", "Depto. Polanco", D, "Oficinas Insurgentes / Depto. Polanco", "Depto. Polanco", "descanso"),
    ("Jaime", "Oficinas Insurgentes 1605", D, D, D, "descanso"),
    ("Óscar (ayudante)", "Bodega Iztapalapa – epóxico", "Esc. Montessori (mañana) / Bodega Iztapalapa (tarde)", "Bodega Iztapalapa – epóxico", D, D),
]
tmp = tempfile.mkdtemp(prefix="pintores-")
wb = Workbook()
ws = wb.active
ws.title = "Sem 38"
ws["A1"] = "PINTURA Y ACABADOS DEL VALLE, S.A. DE C.V."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Programa de pintores — semana 38 (15 al 20 de septiembre de 2025)"
ws["A2"].font = Font(bold=True)
hdr = ["PINTOR", "Lun 15\n(salida 14:00)", "Mar 16\nFESTIVO", "Mié 17", "Jue 18", "Vie 19", "Sáb 20"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.border = BOX; c.fill = VERDE
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.row_dimensions[4].height = 30
r = 5
for name, lun, mie, jue, vie, sab in ROWS:
    vals = [name, lun, None, mie, jue, vie, sab]
    for j, v in enumerate(vals):
        c = ws.cell(row=r, column=1 + j, value=v)
        c.border = BOX
        c.alignment = Alignment(wrap_text=True, horizontal="center" if v == D else "left")
        if j == 2:
            c.fill = ROJO
    r += 1
# fila de pendientes
ws.cell(row=r, column=1, value="SIN ASIGNAR").font = Font(bold=True, color="C00000")
ws.cell(row=r, column=6, value="Rest. La Condesa (2 pintores)")
for j in range(7):
    ws.cell(row=r, column=1 + j).border = BOX
ws.cell(row=r, column=3).fill = ROJO
ws.cell(row=5, column=3, value="DÍA DE LA INDEPENDENCIA")
ws.merge_cells(start_row=5, start_column=3, end_row=r, end_column=3)
ws.cell(row=5, column=3).alignment = Alignment(text_rotation=90, horizontal="center", vertical="center")
ws.cell(row=5, column=3).font = Font(bold=True)
r += 2
for t in ['" = igual que el día anterior',
          "Lunes 15 salida a las 14:00 por el Grito. Martes 16 no se trabaja.",
          "Felipe – permiso jueves 18 (trámite INE)",
          "Gera – vacaciones viernes y sábado",
          "Material Comex para Polanco llega miércoles 9:00 — que alguien reciba",
          "Sáb 20 medio turno 8:00 a 13:00"]:
    ws.cell(row=r, column=1, value=t)
    r += 1
ws.column_dimensions["A"].width = 18
for col in "BCDEFG":
    ws.column_dimensions[col].width = 26
ws.column_dimensions["C"].width = 10
src = os.path.join(tmp, "programa sem 38.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-mx-pintores-grid-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "xls",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
