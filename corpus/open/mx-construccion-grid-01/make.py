# Control de personal programado - obra grande en Hermosillo, Son. (Excel), 55 trabajadores
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Personal programado sem 16-2027.xlsx"
HEAD = PatternFill("solid", fgColor="F4B183")
SEC = PatternFill("solid", fgColor="FBE5D6")
thin = Side(style="thin", color="A6A6A6")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
NOMBRES = ["Jesús Manuel", "José Luis", "Francisco", "Juan Carlos", "Ramón", "Héctor", "Jorge Alberto", "Luis Fernando",
           "Martín", "Carlos", "Guadalupe", "Arturo", "Rigoberto", "Manuel", "Alfredo", "Gilberto", "Ernesto", "Sergio",
           "Óscar", "Raúl", "Pedro", "Víctor Hugo", "Miguel", "Joel", "Adán"]
APELLIDOS = ["Valenzuela", "Ochoa", "Moreno", "Félix", "Encinas", "Acuña", "Bojórquez", "Gastélum", "Quijada", "Urías",
             "Yocupicio", "Duarte", "Leyva", "Armenta", "Castro", "Cota", "Robles", "Romero", "Salazar", "Tapia", "Verdugo", "Villa", "Soto"]


def gente(n):
    out, k = [], 0
    while len(out) < n:
        nom = NOMBRES[k % len(NOMBRES)]
        a1 = APELLIDOS[(k * 7) % len(APELLIDOS)]
        a2 = APELLIDOS[(k * 11 + 3) % len(APELLIDOS)]
        if a1 != a2:
            out.append(f"{nom} {a1} {a2}")
        k += 1
    return out


NOMS = gente(57)
CAT = ["Cabo", "Oficial albañil", "Oficial albañil", "Ayudante", "Ayudante", "Oficial fierrero", "Ayudante", "Oficial carpintero"]
FRENTE_TP = ["Estructura", "Estructura", "Albañilería", "Albañilería", "Instalaciones", "Acabados"]
X = "✓"
# filas: (nombre, categoría, obra, frente, [L, M, Mi, J, V, S], observaciones, oculto)
rows = []
for i in range(42):
    cells = [X] * 6
    if i % 4 == 3:
        cells[5] = "D"
    rows.append([NOMS[i], CAT[i % len(CAT)], "TP", FRENTE_TP[i % len(FRENTE_TP)], cells, "", False])
rows[0][1] = "Residente de obra"; rows[1][1] = "Sobrestante"
rows[5][4][0] = rows[5][4][1] = "PLL"; rows[5][5] = "Apoyo en Plaza lunes y martes"
rows[18][4][0] = rows[18][4][1] = "PLL"
rows[7][4][2] = "✓ / PLL"
rows[12][4][0:3] = ["I", "I", "I"]; rows[12][5] = "Incapacidad IMSS hasta 21/04"
rows[15][4][1] = None
rows[21][4][3:6] = [X, "V", "V"]; rows[21][5] = "Vacaciones 22 al 24 de abril"
rows[33][4][4] = None
rows[40][4][4] = "P"; rows[40][5] = "Permiso viernes (trámite)"
for i in range(42, 52):
    cells = [X, X, X, X, X, "D"]
    rows.append([NOMS[i], CAT[i % len(CAT)], "PLL", "Obra negra", cells, "", False])
rows[44][4][2] = "TP"; rows[44][5] = "Miércoles a Torre (colado)"
for i, (cat, fr) in enumerate([("Almacenista", "Bodega"), ("Chofer", "Bodega"), ("Velador", "Bodega")]):
    rows.append([NOMS[52 + i], cat, "PAT", fr, [X] * 6, "Velador turno noche" if cat == "Velador" else "", False])
hidden = [[NOMS[55], "Ayudante", "TP", "Albañilería", [None] * 6, "BAJA DEFINITIVA 12/04", True],
          [NOMS[56], "Ayudante", "PLL", "Obra negra", [None] * 6, "BAJA DEFINITIVA 14/04", True]]
rows = rows[:30] + [hidden[0]] + rows[30:47] + [hidden[1]] + rows[47:]


def stable(path, when=(2027, 4, 16, 17, 30, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Sem 16"
ws["A1"] = "CONSTRUCTORA DEL DESIERTO, S.A. DE C.V."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "CONTROL DE PERSONAL PROGRAMADO — Semana 16 (19 al 24 de abril de 2027)"
ws["A2"].font = Font(bold=True)
ws["A3"] = "TP = Torre Residencial Pitic (18 niveles) · PLL = Plaza Comercial Los Lagos · PAT = Patio / bodega Blvd. Solidaridad"
hdr = ["No.", "Nombre", "Categoría", "Obra", "Frente", "Salario diario", "L 19", "M 20", "Mi 21", "J 22", "V 23", "S 24", "Observaciones"]
for j, h in enumerate(hdr):
    c = ws.cell(row=5, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
    c.alignment = Alignment(horizontal="center", wrap_text=True)
r = 6
tot = [0] * 6
n = 0
for nom, cat, obra, frente, cells, obs, hid in rows:
    n += 1
    vals = [n, nom, cat, obra, frente, 520 if "Ayudante" in cat else 680] + cells + [obs or None]
    for j, v in enumerate(vals):
        c = ws.cell(row=r, column=1 + j, value=v)
        c.border = BOX
        if 6 <= j <= 11:
            c.alignment = Alignment(horizontal="center")
    if hid:
        ws.row_dimensions[r].hidden = True
    else:
        for j, v in enumerate(cells):
            if v and v not in ("D", "V", "I", "P"):
                tot[j] += 1
    r += 1
ws.cell(row=r, column=2, value="TOTAL ASISTENCIA PROGRAMADA").font = Font(bold=True)
for j in range(6):
    ws.cell(row=r, column=7 + j, value=tot[j]).font = Font(bold=True)
r += 2
ws.cell(row=r, column=2, value="SUBCONTRATOS").font = Font(bold=True)
for col in range(1, 14):
    ws.cell(row=r, column=col).fill = SEC
r += 1
for nom, obra, frente, cells in [("Aceros Sonora (armado)", "TP", "Estructura", [X, X, X, X, X, None]),
                                 ("Instalaciones Yaqui (eléctrico)", "PLL", "Instalaciones", [X, X, X, None, None, None])]:
    for j, v in enumerate([None, nom, "Subcontrato", obra, frente, None] + cells):
        c = ws.cell(row=r, column=1 + j, value=v)
        c.border = BOX
        if j >= 6:
            c.alignment = Alignment(horizontal="center")
    r += 1
r += 1
for t in ["REQUERIMIENTOS: PLL sábado 24 — colado de losa, se necesitan 4 — SIN GENTE ASIGNADA",
          "CLAVES: ✓ = asiste a su obra · código de obra = cambio de obra ese día · D = descansa · V = vacaciones · I = incapacidad · P = permiso",
          "Sábado 24 medio día (7:00 a 13:00)",
          "Elaboró: Ing. Mirna Quijada — Control de obra"]:
    ws.cell(row=r, column=2, value=t)
    r += 1
ws.column_dimensions["F"].hidden = True
widths = {"A": 5, "B": 34, "C": 18, "D": 6, "E": 13, "F": 10, "M": 32}
for k, w in widths.items():
    ws.column_dimensions[k].width = w
for col in "GHIJKL":
    ws.column_dimensions[col].width = 8
ws.freeze_panes = "G6"
wb.properties.creator = "Mirna Quijada"
wb.properties.created = datetime.datetime(2027, 1, 4, 8, 0, 0)
wb.properties.modified = datetime.datetime(2027, 4, 16, 17, 30, 0)
wb.save(OUT)
stable(OUT)
