# Brushworks Painting - the foreman emails the week's plan Sunday night; the office pastes it into a text file.
TEXT = """From: Rudy Alvarez
Sent: Sun 9/21 7:48 PM
To: office@brushworkspainting.com
Subject: sched this wk

Sched for this wk

Mon 9/22
Rudy, Jen - Maplewood Condos bldg B exterior
Tomas - Dr Kim's office interior (nights, 5pm start)
Pete + Alex - Hollis house, prep/prime

Tue
same as Mon

Wed
Rudy, Jen - Maplewood B
Tomas - Kim office
Alex - Hollis
Pete off (dentist)

Thu
Rudy, Jen - Maplewood B
Tom - Kim office (last night)
Jen - Hollis w/ Alex
Pete - Hollis

Fri
Rudy - estimates am, then Maplewood B (rain maybe)
Tomas off - worked nights
Jen, Pete - Hollis punch list
Ridgeway Dental lobby touch-ups - ??

Sat - nobody

Pete PTO Fri too

-Rudy
Sent from my iPhone
"""
with open("Rudy sched wk 9-22.txt", "w", newline="\r\n") as f:
    f.write(TEXT)
