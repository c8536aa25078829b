# Construcciones Artxanda S.L. (Bilbao) - una pestaña por obra, misma semana, Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Semana 45 - personal por obra.xlsx"
HEAD = PatternFill("solid", fgColor="D9E1F2")
STOP = PatternFill("solid", fgColor="FCE4D6")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
DIAS = ["L 3", "M 4", "X 5", "J 6", "V 7"]
SEM = "Semana 45: del 3 al 7 de noviembre de 2025"


def stable(path, when=(2025, 10, 31, 14, 10, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


def tab(wb, name, obra, col1, rows, notes, total=False, stop_col=None, stop_text=None):
    ws = wb.create_sheet(name)
    ws["A1"] = "CONSTRUCCIONES ARTXANDA, S.L."
    ws["A1"].font = Font(bold=True, size=12)
    ws["A2"] = f"Obra: {obra}"
    ws["A2"].font = Font(bold=True)
    ws["A3"] = SEM
    for j, h in enumerate([col1] + DIAS):
        c = ws.cell(row=5, column=1 + j, value=h)
        c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
        c.alignment = Alignment(horizontal="center")
    r = 6
    for row in rows:
        for j, v in enumerate(row):
            c = ws.cell(row=r, column=1 + j, value=v)
            c.border = BOX
            if j:
                c.alignment = Alignment(horizontal="center")
        r += 1
    if total:
        ws.cell(row=r, column=1, value="TOTAL HORAS").font = Font(bold=True)
        for j in range(5):
            s = sum(x[1 + j] for x in rows if isinstance(x[1 + j], int))
            ws.cell(row=r, column=2 + j, value=s).font = Font(bold=True)
        r += 1
    if stop_col is not None:
        c = ws.cell(row=6, column=stop_col, value=stop_text)
        ws.merge_cells(start_row=6, start_column=stop_col, end_row=5 + len(rows), end_column=stop_col)
        c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
        c.fill = STOP; c.font = Font(bold=True)
    r += 1
    for t in notes:
        ws.cell(row=r, column=1, value=t)
        r += 1
    ws.column_dimensions["A"].width = 36
    for col in "BCDEF":
        ws.column_dimensions[col].width = 11
    return ws


wb = Workbook()
wb.remove(wb.active)
X = "X"
tab(wb, "DEUSTO", "Deusto, 24 viviendas (Avda. Lehendakari Aguirre 88) — J.O. Iñaki Etxeberria", "Trabajador",
    [("Etxeberria, Iñaki (encargado)", X, X, X, X, X),
     ("Aguirre, Jon", X, X, X, X, X),
     ("Zubizarreta, Mikel", X, X, X, X, X),
     ("Larrañaga, Asier (gruista)", X, X, X, X, None),
     ("Uriarte, Koldo", "BAJA", "BAJA", "BAJA", "BAJA", "BAJA"),
     ("Bilbao, Aitor", X, X, X, X, X),
     ("Arrieta, Gorka", X, X, X, X, X),
     ("Landa, Txema (electricista)", "M", X, X, X, X),
     ("Goiri, Josu (de Casco Viejo)", None, None, None, None, X),
     ("Ferralla Nervión (subcontrata)", None, X, X, None, None)],
    ["Koldo de baja (IT) — Asier pasa a Barakaldo el jueves con la grúa móvil",
     "Ferralla Nervión: armado forjado planta 3 martes y miércoles",
     "X = todo el día · M = solo mañana"])
tab(wb, "GETXO", "Getxo, chalet unifamiliar (Algortako Etorbidea 15)", "Nombre",
    [("Unai O.", X, X, X, "V", "V"),
     ("Xabi E.", X, X, X, X, X),
     ("Ander A.", X, X, X, X, X),
     ("Ibai M.", X, "AP", X, X, X),
     ("Eneko I.", X, X, X, X, X),
     ("Txema (elec.)", "T", None, None, None, None),
     ("Josu G.", None, None, X, None, None),
     ("Patxi U.", None, None, None, None, X)],
    ["Leyenda: X = todo el día, M = mañana, T = tarde, V = vacaciones, AP = asuntos propios",
     "Josu viene el miércoles a rematar cubierta",
     "Patxi el viernes aquí por la parada de Casco Viejo"])
tab(wb, "BARAKALDO", "Barakaldo, nave industrial (Pol. Ibarrekolanda, parcela 12)", "Oficio – nombre",
    [("Encargado – Rubén Castaño", 8, 8, 8, 8, None),
     ("Oficial 1ª – José Luis Fernández", 8, 8, 8, 8, 8),
     ("Oficial 1ª – Manuel Rodríguez", 8, 8, 8, 8, 8),
     ("Peón – Óscar Marcos", 8, 8, 8, 8, 8),
     ("Peón – Iker Sarasola", 8, 8, 8, 8, 8),
     ("Gruista – Asier L.", None, None, None, 8, 8),
     ("Peón – Unai (de Getxo)", None, None, None, 8, None),
     ("Oficial – Andrés G. (viene de Casco Viejo)", None, None, None, None, 8)],
    ["Horas previstas por día. Montaje de cerchas jueves y viernes (grúa móvil)."], total=True)
tab(wb, "CASCO VIEJO", "Rehabilitación C/ Somera 21 (Casco Viejo) — edificio protegido", "OPERARIO",
    [("GOIRI", "✓", "✓", "✓", "✓", None),
     ("UGARTE", "✓", "✓", "✓", "✓", None),
     ("GALLEGO", "✓", "✓", "✓", "✓", None),
     ("BLANCO", "✓", "✓", "✓", "✓", None)],
    ["VIERNES 7: obra parada por la visita de Patrimonio (Diputación). Cada uno a la obra que se indica.",
     "BLANCO viernes curso PRL 20h (Fundación Laboral)"],
    stop_col=6, stop_text="PARADA\ninspección\nPatrimonio")

p = wb.create_sheet("Personal")
pers = [("Apellidos, Nombre", "Categoría", "Obra habitual", "Móvil"),
        ("Etxeberria Goikoetxea, Iñaki", "Encargado", "Deusto", "688 210 301"),
        ("Aguirre Bengoa, Jon", "Oficial 1ª", "Deusto", "688 210 302"),
        ("Zubizarreta Arana, Mikel", "Oficial 1ª", "Deusto", "688 210 303"),
        ("Larrañaga Uribe, Asier", "Gruista", "Deusto", "688 210 304"),
        ("Uriarte Sáez, Koldo", "Oficial 2ª", "Deusto", "688 210 305"),
        ("Bilbao Etxebarria, Aitor", "Peón", "Deusto", "688 210 306"),
        ("Arrieta Lasa, Gorka", "Peón", "Deusto", "688 210 307"),
        ("Landa Ortiz, José Manuel (Txema)", "Electricista", "Todas", "688 210 308"),
        ("Olabarria Ruiz, Unai", "Oficial 1ª", "Getxo", "688 210 309"),
        ("Elorza Agirre, Xabier", "Oficial 1ª", "Getxo", "688 210 310"),
        ("Azkue Murua, Ander", "Oficial 2ª", "Getxo", "688 210 311"),
        ("Mendieta Gómez, Ibai", "Peón", "Getxo", "688 210 312"),
        ("Ibarra Zubia, Eneko", "Peón", "Getxo", "688 210 313"),
        ("Castaño Vidal, Rubén", "Encargado", "Barakaldo", "688 210 314"),
        ("Fernández Pérez, José Luis", "Oficial 1ª", "Barakaldo", "688 210 315"),
        ("Rodríguez Díaz, Manuel", "Oficial 1ª", "Barakaldo", "688 210 316"),
        ("Marcos Sanz, Óscar", "Peón", "Barakaldo", "688 210 317"),
        ("Sarasola Etxaniz, Iker", "Peón", "Barakaldo", "688 210 318"),
        ("Goiri Arteaga, Josu", "Oficial 1ª", "Casco Viejo", "688 210 319"),
        ("Ugarte Lekue, Patxi", "Oficial 1ª", "Casco Viejo", "688 210 320"),
        ("Gallego Martín, Andrés", "Oficial 2ª", "Casco Viejo", "688 210 321"),
        ("Blanco Rey, Luis Miguel", "Peón", "Casco Viejo", "688 210 322")]
for i, row in enumerate(pers, 1):
    for j, v in enumerate(row, 1):
        p.cell(row=i, column=j, value=v).font = Font(bold=(i == 1))
p.column_dimensions["A"].width = 36
p.column_dimensions["B"].width = 14
p.column_dimensions["C"].width = 14

wb.properties.creator = "Amaia (oficina técnica)"
wb.properties.created = datetime.datetime(2025, 9, 1, 8, 0, 0)
wb.properties.modified = datetime.datetime(2025, 10, 31, 14, 10, 0)
wb.save(OUT)
stable(OUT)
