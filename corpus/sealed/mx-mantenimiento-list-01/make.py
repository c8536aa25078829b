# Programa de mantenimiento (Toluca) - lista por día con la fecha en celdas combinadas - Excel 97-2003 (.xls)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Programa mantto 01-06 feb 2027.xls"
FEST = PatternFill("solid", fgColor="F8CBAD")
HEAD = PatternFill("solid", fgColor="B4C6E7")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
COR, TOL, MET, LER, NAV, FRI = ("Corporativo Toluca (torre)", "Banco del Centro – suc. Tollocan", "Banco del Centro – suc. Metepec",
                                "Banco del Centro – suc. Lerma", "Nave Toluca 2000 (ensamble)", "Bodega Frigo Sur (cámara fría)")
BASE = [("Armando Colín", COR, "Mantto. general", "8:00-17:00"),
        ("Ricardo Mercado", TOL, "Aire acondicionado", "9:00-14:00"),
        ("Ricardo Mercado", MET, "Aire acondicionado", "15:00-18:00"),
        ("Julián Nava", LER, "Eléctrico / UPS", "8:00-16:00"),
        ("Alfonso Ayala (Poncho)", NAV, "Mantto. general", "8:00-16:00"),
        ("Teodoro Salas (Teo)", MET, "Plomería y sanitarios", "9:00-14:00"),
        ("Fabián Trujillo", COR, "Elevadores (con proveedor)", "8:00-17:00"),
        ("Ulises Montes", TOL, "Mantto. general", "9:00-17:00"),
        ("Brenda Olmos", COR, "Control de órdenes / oficina", "8:00-17:00"),
        ("Gerardo Hinojosa", NAV, "Eléctrico", "8:00-16:00")]
DAYS = []
DAYS.append(("lunes 1/feb/2027", [("TODOS", "DÍA FESTIVO – Día de la Constitución (no se labora)", "", "")]))
DAYS.append(("martes 2/feb/2027", [(a, b, c, d) for a, b, c, d in BASE]))
wed = [(a, b, c, d) for a, b, c, d in BASE]
wed.insert(6, ("Teodoro Salas (Teo)", LER, "Fuga en baño de clientes", "10:00-13:00"))
DAYS.append(("miércoles 3/feb/2027", wed))
DAYS.append(("jueves 4/feb/2027", [x for x in BASE if x[0] != "Julián Nava"]))
fri = [x for x in BASE if x[0] != "Brenda Olmos"]
fri.append(("Brenda Olmos", "VACACIONES (viernes 5 y sábado 6)", "", ""))
fri.append(("(vacante)", FRI, "Mantto. preventivo cámara fría", "8:00-14:00"))
DAYS.append(("viernes 5/feb/2027", fri))
DAYS.append(("sábado 6/feb/2027", [("Armando Colín", COR, "Guardia sábado", "8:00-13:00"),
                                    ("Brenda Olmos", COR, "Guardia sábado (apoyo)", "8:00-13:00"),
                                    ("RESTO DEL PERSONAL", "descansa", "", "")]))
tmp = tempfile.mkdtemp(prefix="toluca-")
wb = Workbook()
ws = wb.active
ws.title = "Programa"
ws["A1"] = "SERVICIOS DE MANTENIMIENTO DEL VALLE DE TOLUCA"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Programa semanal — del 1 al 6 de febrero de 2027"
hdr = ["Fecha", "Técnico", "Sitio", "Actividad", "Horario"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
r = 5
for fecha, items in DAYS:
    first = r
    for a, b, c_, d in items:
        for j, v in enumerate([a, b, c_, d]):
            cell = ws.cell(row=r, column=2 + j, value=v or None)
            cell.border = BOX
            if fecha.startswith("lunes"):
                cell.fill = FEST
        r += 1
    ws.cell(row=first, column=1, value=fecha)
    if r - 1 > first:
        ws.merge_cells(start_row=first, start_column=1, end_row=r - 1, end_column=1)
    ws.cell(row=first, column=1).alignment = Alignment(vertical="center", wrap_text=True)
    ws.cell(row=first, column=1).font = Font(bold=True)
    for rr in range(first, r):
        ws.cell(row=rr, column=1).border = BOX
r += 1
for t in ["Ricardo: Tollocan en la mañana y Metepec en la tarde (martes a viernes).",
          "Sábado medio día solo guardias.",
          "Cualquier cambio avisar a Brenda (ext. 104)."]:
    ws.cell(row=r, column=1, value=t)
    r += 1
for col, w in zip("ABCDE", [20, 26, 36, 32, 14]):
    ws.column_dimensions[col].width = w
src = os.path.join(tmp, "Programa mantto 01-06 feb 2027.xlsx")
wb.save(src)
prof = f"file:///tmp/lo-mx-mantenimiento-list-01-{os.getpid()}"
subprocess.run(["libreoffice", f"-env:UserInstallation={prof}", "--headless", "--convert-to", "xls",
                "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, OUT), OUT)
shutil.rmtree(tmp, ignore_errors=True)
shutil.rmtree(prof[len("file://"):], ignore_errors=True)
