# Dallas roofing crew group text (SMS) copied from the owner's phone into a .txt
OUT = "crew texts week of oct 19.txt"
TEXT = """Lone Star Roofing - crew group text (copied 10/20/2026)

Javier Ruiz (10/18/2026 7:41 PM): Mañana lunes: Chepe, Yoni y Güicho al reroof de Plano (Mrs. Carter, 4107 Springbrook Dr). Saúl, Bryan y Tino a Garland - la iglesia, flat roof TPO
Javier Ruiz (10/18/2026 7:43 PM): Martes same
Javier Ruiz (10/18/2026 7:45 PM): Miércoles Chepe y Yoni a Plano a terminar, Güicho con Saúl a Mesquite (leak, Mr. Obi). Bryan y Tino iglesia
Javier Ruiz (10/18/2026 7:46 PM): Jueves todos a la iglesia, hay que acabar antes de la lluvia del viernes
Javier Ruiz (10/18/2026 7:47 PM): Viernes va a llover 🌧️ no hay trabajo. Descansen
Saúl (10/18/2026 7:52 PM): jefe el miércoles tengo corte (court) a las 9, no voy a poder
Javier Ruiz (10/18/2026 7:55 PM): ok Saúl. Güicho solo a Mesquite entonces
Javier Ruiz (10/19/2026 6:02 AM): Bryan hoy también pasa a recoger el dumpster de Plano a las 3pm
Yoni (10/19/2026 8:10 PM): jefe mañana no voy, tengo cita con el doctor de mi niña
Javier Ruiz (10/19/2026 8:14 PM): ok Yoni, Chepe y Güicho se quedan en Plano mañana
Javier Ruiz (10/19/2026 8:20 PM): Mr. Obi (Mesquite) llamó, la gotera sigue. Alguien puede ir mañana martes??
Bryan (10/20/2026 5:40 PM): jefe el miércoles me toca el curso de OSHA 10 que me apuntó
Javier Ruiz (10/20/2026 5:58 PM): Mañana Tino se va conmigo a estimates en Frisco todo el día, en lugar de la iglesia
Tino (10/20/2026 6:01 PM): 👍
"""
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write(TEXT)
