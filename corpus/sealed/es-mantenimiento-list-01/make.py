# Planificación semanal de mantenimiento (Barcelona) - hoja de Excel guardada como CSV (separado por ;), Windows-1252
OUT = "PLANIF_MANT_S39_2024.csv"
DIAS = [("23/09/2024", "lunes"), ("24/09/2024", "martes"), ("25/09/2024", "miércoles"), ("26/09/2024", "jueves"), ("27/09/2024", "viernes")]
DIAG, CCGV, HOTEL, RESI, CAMP, TORRE = ("Edificio Diagonal 640", "CC Gran Via Nord", "Hotel Arenal Barceloneta",
                                         "Residència Montjuïc", "Campus Pedralbes", "Torre Sants Oficines")
ESC, NAVE = "Escola Sant Martí", "Nave logística Zona Franca"
RES = {
    DIAG: ["Jordi Puig Ferrer", "Pau Serra Bosch", "Montse Vidal Roca", "Xavier Soler Pujol"],
    CCGV: ["Núria Casas Font", "Rosa Martí Giménez", "David Ros Camps", "Oriol Vila Mas", "Carles Riera Sala"],
    RESI: ["Lluís Ferrer Castells", "Anna Bosch Torrent", "Joan Prat Vives"],
    CAMP: ["Àlex Font Barceló", "Laura Pons Miró", "Marc Coll Rovira", "Eva Sala Duran"],
    TORRE: ["Albert Roca Valls", "Sílvia Mas Comas"],
}
HOT = ["Francesc Camps Garcia", "Raquel López Sánchez", "Ignasi Torres Vives", "Mercè Rovira Soler"]
HOT_LIBRE = {"Francesc Camps Garcia": 2, "Raquel López Sánchez": 3, "Ignasi Torres Vives": 4, "Mercè Rovira Soler": 0}
MOV = ["Sergi Montané Pons", "Marta Ribas Coll", "Toni Garcia Ruiz", "Jaume Vives Serra"]
TAREAS = {DIAG: "Mantenimiento integral edificio", CCGV: "Mantenimiento centro comercial", HOTEL: "Turno técnico hotel",
          RESI: "Mantenimiento residencia", CAMP: "Mantenimiento campus", TORRE: "Mantenimiento oficinas"}

rows = []
def add(i, who, centro, tarea, horario="08:00-16:00", horas="7,5", obs=""):
    f, d = DIAS[i]
    rows.append([f, d, who, centro, tarea, horario, horas, obs])

for i in range(5):
    if i == 1:
        rows.append([DIAS[1][0], DIAS[1][1], "TODOS (excepto hotel)", "", "FESTIVO LOCAL - LA MERCÈ", "", "", "Guardia: Toni Garcia (localizable 667 201 455)"])
    for centro, techs in RES.items():
        if i == 1:
            continue
        for t in techs:
            if t == "Rosa Martí Giménez":
                add(i, t, "", "BAJA (IT)", "", "", "Sin fecha de alta")
            elif t == "Pau Serra Bosch" and i == 2:
                add(i, t, "", "VACACIONES", "", "")
                add(i, t, DIAG, "Cambio filtros climatización plantas 3-5", "08:00-16:00", "7,5")
            elif t == "Àlex Font Barceló" and i == 3:
                add(i, t, CAMP, TAREAS[CAMP], "08:00-12:00", "4", "Tarde médico")
            elif t == "Lluís Ferrer Castells" and i == 4:
                add(i, t, "", "Formación PRL trabajos en altura (todo el día)", "08:30-16:30", "", "Fundación Laboral, L'Hospitalet")
            else:
                add(i, t, centro, TAREAS[centro])
    for t in HOT:
        if HOT_LIBRE[t] == i:
            add(i, t, "", "DESCANSO", "", "")
        else:
            add(i, t, HOTEL, TAREAS[HOTEL], "07:00-15:00" if t in HOT[:2] else "14:00-22:00", "7,5")
# técnicos móviles (preventivo)
mov = {
    0: [("Sergi Montané Pons", ESC, "Preventivo calderas", "08:00-12:00", "4"),
        ("Sergi Montané Pons", NAVE, "Preventivo muelles de carga", "13:00-16:00", "3"),
        ("Marta Ribas Coll", NAVE, "Revisión PCI extintores", "08:00-16:00", "7,5"),
        ("Toni Garcia Ruiz", CCGV, "Preventivo escaleras mecánicas (con Schindler)", "08:00-16:00", "7,5"),
        ("Jaume Vives Serra", TORRE, "Preventivo grupos de presión", "08:00-16:00", "7,5")],
    2: [("Sergi Montané Pons", NAVE, "Preventivo puertas rápidas", "08:00-16:00", "7,5"),
        ("Sergi Montané Pons", CAMP, "Preventivo cuadros eléctricos edificio B", "08:00-16:00", "7,5"),
        ("Marta Ribas Coll", ESC, "Revisión PCI extintores", "08:00-16:00", "7,5"),
        ("Toni Garcia Ruiz", RESI, "Preventivo ascensores (con Orona)", "08:00-16:00", "7,5"),
        ("Jaume Vives Serra", DIAG, "Termografía cuadros", "08:00-16:00", "7,5")],
    3: [("Sergi Montané Pons", ESC, "Preventivo calderas", "08:00-16:00", "7,5"),
        ("Toni Garcia Ruiz", HOTEL, "Preventivo enfriadoras", "08:00-12:00", "4"),
        ("Toni Garcia Ruiz", TORRE, "Preventivo enfriadoras", "12:30-16:00", "3,5"),
        ("Jaume Vives Serra", NAVE, "Termografía cuadros", "08:00-16:00", "7,5")],
    4: [("Sergi Montané Pons", CCGV, "Correctivo fuga cubierta", "08:00-16:00", "7,5"),
        ("Marta Ribas Coll", CAMP, "Revisión PCI extintores", "08:00-16:00", "7,5"),
        ("Toni Garcia Ruiz", NAVE, "Preventivo muelles de carga", "08:00-16:00", "7,5"),
        ("Jaume Vives Serra", RESI, "Legionela: purgas y temperaturas ACS", "08:00-16:00", "7,5"),
        ("SIN ASIGNAR", ESC, "Revisión trimestral BIE (mangueras)", "08:00-12:00", "4", "Llamar a dirección antes de ir")],
}
for i, lst in mov.items():
    for x in lst:
        who, centro, tarea, hor, h = x[:5]
        obs = x[5] if len(x) > 5 else ""
        add(i, who, centro, tarea, hor, h, obs)

def hnum(s):
    return float(s.replace(",", ".")) if s else 0.0
tot = sum(hnum(r[6]) for r in rows)
out = [["PLANIFICACIÓN SEMANAL MANTENIMIENTO - SEMANA 39", "", "", "", "", "", "", ""],
       ["MANTENIMENTS INTEGRALS DEL BARCELONÈS, S.L.", "", "", "", "", "", "", ""],
       ["Del 23/09/2024 al 27/09/2024", "", "", "", "", "", "", ""],
       ["", "", "", "", "", "", "", ""],
       ["Fecha", "Día", "Técnico", "Centro / Cliente", "Tarea", "Horario", "Horas", "Observaciones"]]
out += rows
out.append(["", "", "", "", "", "TOTAL HORAS", f"{tot:.1f}".replace(".", ","), ""])

def cell(v):
    if ";" in v or '"' in v:
        return '"' + v.replace('"', '""') + '"'
    return v
with open(OUT, "w", encoding="cp1252", newline="") as f:
    for r in out:
        f.write(";".join(cell(v) for v in r) + "\r\n")
