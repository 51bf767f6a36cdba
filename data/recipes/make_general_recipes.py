#!/usr/bin/env python3
"""Writes allmanna_recept.csv, the general recipes delivered with the program, from the
definitions below (see SOURCE.md for how they were composed).

Each ingredient is (food code in the national table, amount, unit, grams per unit). The stored
ingredient list is the program's own format: code!grams/grams-per-unit@unit; per ingredient,
both numbers rounded to whole grams, and the terminator 0!0/0@port;.

    python3 data/recipes/make_general_recipes.py > data/recipes/allmanna_recept.csv
"""
import csv
import sys

# Grams per household unit, as the national register's own units give them (enhet1..4/port1..4)
# where it has the unit; "g" is a plain weight. Dry foods (peas, rice) are measured dry, at the dry
# food's weight per dl; a chicken leg's "st" is its edible part (170 g of a 215 g leg), one per portion.
G = ("g", 1)

RECIPES = [
    ("Köttbullar", "Kött", "Husmanskost", 4, [
        ("2499", 500, *G),
        ("188", 0.5, "dl", 60),
        ("150", 1, "dl", 100),
        ("1225", 1, "st", 55),
        ("344", 1, "st", 160),
        ("1975", 1, "tsk", 7),
        ("29", 2, "msk", 15),
    ], "Blanda ströbröd och mjölk och låt svälla 10 minuter.\n"
       "Riv eller finhacka löken. Blanda färs, lök, ägg, salt och ströbrödsblandningen till en smidig smet.\n"
       "Rulla bullar med fuktade händer och stek dem gyllenbruna i smör, i omgångar.\n"
       "Servera med potatismos, gräddsås och lingonsylt. Peppar efter smak."),
    ("Pannkakor", "Bakning", "Vardag", 4, [
        ("1941", 2.5, "dl", 60),
        ("150", 6, "dl", 100),
        ("1225", 3, "st", 55),
        ("1975", 0.5, "tsk", 7),
        ("29", 2, "msk", 15),
    ], "Vispa mjölet med hälften av mjölken till en slät smet.\n"
       "Vispa i resten av mjölken, äggen och saltet. Låt smeten vila en stund.\n"
       "Smält smöret i stekpannan och häll ner det i smeten.\n"
       "Grädda tunna pannkakor på medelvärme. Servera med sylt."),
    ("Köttfärssås", "Kött", "Vardag", 4, [
        ("951", 500, *G),
        ("344", 1, "st", 160),
        ("289", 2, "st", 80),
        ("371", 2, "klyfta", 2),
        ("422", 400, *G),
        ("410", 2, "msk", 18),
        ("2189", 1, "msk", 10),
        ("1953", 1, "dl", 100),
        ("1975", 1, "tsk", 7),
    ], "Hacka lök och vitlök, riv moroten.\n"
       "Fräs löken mjuk i oljan, lägg i färsen och bryn den.\n"
       "Rör ner tomatpuré, morot, krossade tomater och vatten.\n"
       "Låt sjuda under lock i 20 minuter. Smaka av med salt och peppar. Servera med pasta."),
    ("Ärtsoppa", "Soppa", "Husmanskost", 4, [
        ("891", 5, "dl", 80),
        ("1953", 15, "dl", 100),
        ("344", 1, "st", 160),
        ("991", 300, *G),
        ("1975", 1, "tsk", 7),
    ], "Skölj ärtorna och låt dem ligga i blöt i kallt vatten över natten.\n"
       "Häll av blötläggningsvattnet. Koka upp ärtorna i nytt vatten och skumma.\n"
       "Lägg i hackad lök och fläsket i bit. Låt sjuda under lock 1 1/2 timme.\n"
       "Ta upp fläsket, skär det i bitar och lägg tillbaka. Smaka av med salt. Servera med senap."),
    ("Fiskgratäng", "Fisk", "Vardag", 4, [
        ("1246", 500, *G),
        ("230", 800, *G),
        ("150", 2, "dl", 100),
        ("29", 2, "msk", 15),
        ("1717", 2, "dl", 100),
        ("1941", 1, "msk", 9),
        ("377", 10, *G),
        ("96", 1, "dl", 40),
        ("1975", 1, "tsk", 7),
    ], "Koka potatisen mjuk och mosa den med mjölk, hälften av smöret och lite salt.\n"
       "Lägg fisken i en smord ugnsform och salta lätt.\n"
       "Red av grädden med mjölet under omrörning, koka några minuter och rör ner hackad dill.\n"
       "Häll såsen över fisken, spritsa eller bred moset runt kanten och strö över osten.\n"
       "Gratinera i 225 grader i ca 25 minuter."),
    ("Laxpudding", "Fisk", "Husmanskost", 4, [
        ("1285", 300, *G),
        ("230", 800, *G),
        ("344", 1, "st", 160),
        ("1225", 3, "st", 55),
        ("150", 4, "dl", 100),
        ("377", 10, *G),
        ("29", 1, "msk", 15),
        ("1975", 0.5, "tsk", 7),
    ], "Koka potatisen nästan mjuk, låt svalna och skiva den. Skiva laxen och löken.\n"
       "Fräs löken mjuk i smöret.\n"
       "Varva potatis, lax, lök och hackad dill i en smord form, med potatis överst.\n"
       "Vispa ihop ägg, mjölk och salt och häll över.\n"
       "Grädda i 200 grader i ca 45 minuter tills äggstanningen stannat. Servera med skirat smör."),
    ("Kycklinggryta", "Fågel", "Vardag", 4, [
        ("1173", 600, *G),
        ("344", 1, "st", 160),
        ("351", 1, "st", 145),
        ("2189", 1, "msk", 10),
        ("410", 2, "msk", 18),
        ("1717", 2.5, "dl", 100),
        ("1953", 1, "dl", 100),
        ("1975", 1, "tsk", 7),
        ("2481", 3, "dl", 80),
    ], "Skär kycklingen i bitar och strimla lök och paprika.\n"
       "Bryn kycklingen i oljan, lägg i lök och paprika och fräs några minuter.\n"
       "Rör ner tomatpuré, grädde och vatten och låt sjuda 15 minuter. Smaka av med salt och peppar.\n"
       "Koka riset enligt anvisningen på förpackningen och servera till grytan."),
    ("Linssoppa", "Vegetariskt", "Vardag", 4, [
        ("884", 2, "dl", 85),
        ("344", 1, "st", 160),
        ("289", 2, "st", 80),
        ("371", 2, "klyfta", 2),
        ("2189", 1, "msk", 10),
        ("7199", 1, "tsk", 2.5),
        ("422", 400, *G),
        ("545", 10, "dl", 100),
        ("1975", 0.5, "tsk", 7),
    ], "Skölj linserna. Hacka lök och vitlök och riv moroten.\n"
       "Fräs lök, vitlök och spiskummin i oljan.\n"
       "Lägg i linser, morot, krossade tomater och buljong. Låt sjuda ca 20 minuter tills linserna är mjuka.\n"
       "Mixa soppan slät om du vill och smaka av med salt."),
    ("Havregrynsgröt", "Gröt", "Frukost", 1, [
        ("702", 1, "dl", 40),
        ("1953", 2, "dl", 100),
        ("1975", 0.2, "tsk", 7),
    ], "Koka upp vatten och salt, rör ner grynen och låt koka 3-5 minuter under omrörning.\n"
       "Servera med mjölk och bär eller sylt."),
    ("Potatismos", "Tillbehör", "Husmanskost", 4, [
        ("230", 1000, *G),
        ("150", 2, "dl", 100),
        ("29", 2, "msk", 15),
        ("1975", 1, "tsk", 7),
    ], "Skala potatisen och koka den mjuk i lätt saltat vatten.\n"
       "Häll av vattnet och mosa potatisen. Värm mjölken.\n"
       "Vispa ner mjölk och smör tills moset är smidigt. Smaka av med salt."),
    ("Raggmunk med fläsk", "Kött", "Husmanskost", 4, [
        ("230", 800, *G),
        ("1941", 1.5, "dl", 60),
        ("150", 3, "dl", 100),
        ("1225", 2, "st", 55),
        ("1975", 1, "tsk", 7),
        ("29", 3, "msk", 15),
        ("991", 400, *G),
        ("1798", 1, "dl", 115),
    ], "Vispa mjöl, mjölk, ägg och salt till en smet.\n"
       "Skala och riv potatisen och blanda ner den i smeten.\n"
       "Stek fläsket knaprigt och håll det varmt.\n"
       "Stek tunna raggmunkar i smör, ca 3 minuter på varje sida. Servera med fläsket och lingonsylt."),
    ("Pytt i panna", "Kött", "Vardag", 4, [
        ("230", 800, *G),
        ("1488", 300, *G),
        ("344", 2, "st", 160),
        ("29", 2, "msk", 15),
        ("1975", 1, "tsk", 7),
        ("1225", 4, "st", 55),
        ("319", 1, "dl", 70),
    ], "Koka potatisen och låt den svalna. Tärna potatis, korv och lök.\n"
       "Stek potatisen gyllene i smör, lägg i lök och korv och stek tills allt fått färg.\n"
       "Salta. Servera med stekt ägg och inlagda rödbetor."),
    ("Falukorv i ugn", "Kött", "Vardag", 4, [
        ("1488", 600, *G),
        ("1969", 1, "dl", 110),
        ("1972", 2, "msk", 16),
        ("344", 1, "st", 160),
        ("96", 1, "dl", 40),
        ("230", 800, *G),
    ], "Snitta korven på tvären utan att skära igenom och lägg den i en ugnsform.\n"
       "Blanda ketchup och senap. Lägg tunt skivad lök och såsen i snitten.\n"
       "Strö över riven ost och baka i 225 grader i ca 20 minuter.\n"
       "Servera med kokt potatis."),
    ("Stekt strömming", "Fisk", "Husmanskost", 4, [
        ("1243", 600, *G),
        ("1941", 1, "dl", 60),
        ("1975", 1, "tsk", 7),
        ("29", 3, "msk", 15),
        ("230", 800, *G),
        ("1798", 1, "dl", 115),
    ], "Ta bort fenor från de fläkta strömmingarna. Blanda mjöl och salt.\n"
       "Lägg ihop filéerna två och två, skinnsidan utåt, och vänd dem i mjölet.\n"
       "Stek dem i smör ca 3 minuter på varje sida.\n"
       "Servera med kokt potatis eller potatismos och lingonsylt."),
    ("Kalops", "Kött", "Husmanskost", 4, [
        ("953", 800, *G),
        ("344", 2, "st", 160),
        ("289", 2, "st", 80),
        ("29", 2, "msk", 15),
        ("1941", 2, "msk", 9),
        ("1953", 5, "dl", 100),
        ("1975", 1.5, "tsk", 7),
    ], "Skär köttet i stora tärningar och vänd dem i mjölet.\n"
       "Bryn köttet i smör i en gryta, i omgångar. Lägg i lök i klyftor och morot i bitar.\n"
       "Häll på vattnet, salta och låt sjuda under lock ca 1 1/2 timme tills köttet är mört.\n"
       "Kryddpeppar och lagerblad efter smak. Servera med kokt potatis och inlagda rödbetor."),
    ("Kålpudding", "Kött", "Husmanskost", 4, [
        ("370", 800, *G),
        ("2499", 500, *G),
        ("344", 1, "st", 160),
        ("1225", 1, "st", 55),
        ("150", 1, "dl", 100),
        ("188", 0.5, "dl", 60),
        ("29", 2, "msk", 15),
        ("1975", 1.5, "tsk", 7),
    ], "Strimla kålen och bryn den i smör tills den fått färg. Salta.\n"
       "Blanda ströbröd och mjölk och låt svälla. Blanda ner färs, finhackad lök, ägg och salt.\n"
       "Varva kål och färs i en smord form, med kål överst.\n"
       "Grädda i 200 grader i ca 1 timme. Servera med kokt potatis, gräddsås och lingonsylt."),
    ("Pannbiff med lök", "Kött", "Husmanskost", 4, [
        ("951", 500, *G),
        ("188", 0.5, "dl", 60),
        ("1953", 1, "dl", 100),
        ("344", 2, "st", 160),
        ("29", 2, "msk", 15),
        ("1975", 1, "tsk", 7),
        ("230", 800, *G),
    ], "Blanda ströbröd och vatten och låt svälla. Blanda ner färs och salt.\n"
       "Forma fyra biffar och stek dem i smör 3-4 minuter på varje sida.\n"
       "Skiva löken och stek den mjuk och gyllene i samma panna.\n"
       "Servera biffarna med löken och kokt potatis."),
    ("Köttsoppa", "Soppa", "Husmanskost", 4, [
        ("961", 500, *G),
        ("1953", 15, "dl", 100),
        ("1975", 1.5, "tsk", 7),
        ("230", 500, *G),
        ("289", 3, "st", 80),
        ("288", 300, *G),
        ("354", 100, *G),
    ], "Lägg köttet i kallt vatten med salt, koka upp och skumma.\n"
       "Låt sjuda under lock ca 1 timme tills köttet börjar bli mört.\n"
       "Lägg i potatis, morot och kålrot i bitar och koka ca 20 minuter.\n"
       "Lägg i purjolöken i skivor de sista minuterna. Smaka av med salt och vitpeppar."),
    ("Ugnsbakad lax", "Fisk", "Vardag", 4, [
        ("1255", 600, *G),
        ("2189", 1, "msk", 10),
        ("559", 1, "st", 80),
        ("377", 10, *G),
        ("1975", 1, "tsk", 7),
        ("230", 800, *G),
    ], "Lägg laxen i en ugnsform, pensla med olja och salta.\n"
       "Lägg citronskivor och dill över.\n"
       "Baka i 175 grader i ca 20 minuter. Servera med kokt potatis."),
    ("Korv Stroganoff", "Kött", "Vardag", 4, [
        ("1488", 500, *G),
        ("344", 1, "st", 160),
        ("2189", 1, "msk", 10),
        ("410", 3, "msk", 18),
        ("1972", 1, "msk", 16),
        ("1717", 2.5, "dl", 100),
        ("1953", 1, "dl", 100),
        ("2481", 3, "dl", 80),
    ], "Skär korven i strimlor och hacka löken.\n"
       "Fräs lök och korv i oljan. Rör ner tomatpuré och senap.\n"
       "Häll på grädde och vatten och låt koka några minuter.\n"
       "Koka riset enligt anvisningen på förpackningen och servera till."),
    ("Grönsakssoppa", "Soppa", "Vardag", 4, [
        ("289", 3, "st", 80),
        ("230", 400, *G),
        ("354", 100, *G),
        ("322", 300, *G),
        ("545", 10, "dl", 100),
        ("1717", 1, "dl", 100),
        ("1975", 0.5, "tsk", 7),
    ], "Skala och skär morot och potatis i bitar, skiva purjolöken och dela blomkålen i buketter.\n"
       "Koka grönsakerna i buljongen ca 15 minuter tills de är mjuka.\n"
       "Rör ner grädden och smaka av med salt."),
    ("Potatissoppa med purjolök", "Soppa", "Vardag", 4, [
        ("230", 800, *G),
        ("354", 200, *G),
        ("29", 1, "msk", 15),
        ("545", 10, "dl", 100),
        ("150", 2, "dl", 100),
        ("1975", 0.5, "tsk", 7),
    ], "Skala och tärna potatisen, skiva purjolöken.\n"
       "Fräs purjolöken mjuk i smöret. Lägg i potatisen och häll på buljongen.\n"
       "Koka ca 20 minuter, mixa soppan och späd med mjölken. Smaka av med salt."),
    ("Makaronipudding", "Vegetariskt", "Vardag", 4, [
        ("845", 250, *G),
        ("150", 5, "dl", 100),
        ("1225", 3, "st", 55),
        ("96", 1, "dl", 40),
        ("29", 1, "msk", 15),
        ("1975", 1, "tsk", 7),
    ], "Koka makaronerna nästan färdiga i lätt saltat vatten och häll av.\n"
       "Lägg dem i en smord form. Vispa ihop mjölk, ägg och salt och häll över.\n"
       "Strö över osten och grädda i 200 grader i ca 30 minuter tills äggstanningen stannat."),
    ("Fläskpannkaka", "Kött", "Husmanskost", 4, [
        ("1941", 2.5, "dl", 60),
        ("150", 6, "dl", 100),
        ("1225", 3, "st", 55),
        ("1975", 0.5, "tsk", 7),
        ("991", 300, *G),
        ("1798", 1, "dl", 115),
    ], "Vispa en pannkakssmet av mjöl, mjölk, ägg och salt.\n"
       "Skär fläsket i tärningar och stek det i en ugnsform i ugnen, 225 grader, ca 10 minuter.\n"
       "Häll smeten över fläsket och grädda ca 25 minuter tills pannkakan fått färg.\n"
       "Servera med lingonsylt."),
    ("Kycklinglår i ugn med rotfrukter", "Fågel", "Vardag", 4, [
        ("1167", 4, "st", 170),
        ("230", 800, *G),
        ("289", 3, "st", 80),
        ("344", 2, "st", 160),
        ("2189", 2, "msk", 10),
        ("1975", 1.5, "tsk", 7),
    ], "Skär potatis, morot och lök i klyftor och blanda med olja och hälften av saltet i en långpanna.\n"
       "Lägg kycklinglåren ovanpå och salta dem.\n"
       "Rosta i 200 grader i ca 45 minuter tills kycklingen är genomstekt."),
    ("Risgrynsgröt", "Gröt", "Fest", 4, [
        ("2485", 2, "dl", 90),
        ("1953", 2, "dl", 100),
        ("29", 1, "msk", 15),
        ("150", 10, "dl", 100),
        ("1975", 0.5, "tsk", 7),
        ("2306", 1, "tsk", 2.5),
    ], "Koka riset i vatten och smör ca 10 minuter tills vattnet kokat in.\n"
       "Häll på mjölken och låt gröten sjuda under lock på svag värme ca 40 minuter. Rör om då och då.\n"
       "Smaka av med salt och servera med kanel och mjölk."),
    ("Äppelsmulpaj", "Efterrätt", "Bakning", 6, [
        ("588", 5, "st", 125),
        ("2306", 1, "tsk", 2.5),
        ("1941", 2, "dl", 60),
        ("702", 1, "dl", 40),
        ("1892", 1, "dl", 90),
        ("29", 100, *G),
    ], "Skiva äpplena och lägg dem i en smord pajform. Strö över kanel.\n"
       "Nyp ihop mjöl, havregryn, socker och smör till en smulig deg och fördela den över äpplena.\n"
       "Grädda i 200 grader i ca 25 minuter. Servera med vaniljsås."),
    ("Våfflor", "Bakning", "Fest", 4, [
        ("1941", 3.5, "dl", 60),
        ("1981", 1.5, "tsk", 5.5),
        ("150", 4, "dl", 100),
        ("29", 100, *G),
        ("1975", 0.2, "tsk", 7),
    ], "Blanda mjöl, bakpulver och salt. Vispa i mjölken till en slät smet.\n"
       "Smält smöret och rör ner det. Låt smeten vila 10 minuter.\n"
       "Grädda våfflorna i ett varmt våffeljärn. Servera med sylt och grädde."),
    ("Dillkött", "Kött", "Husmanskost", 4, [
        ("934", 800, *G),
        ("1953", 10, "dl", 100),
        ("1975", 1.5, "tsk", 7),
        ("289", 2, "st", 80),
        ("377", 20, *G),
        ("29", 2, "msk", 15),
        ("1941", 3, "msk", 9),
        ("150", 2, "dl", 100),
        ("645", 1, "msk", 15),
        ("1892", 1, "tsk", 5),
    ], "Lägg köttet i kokande vatten med salt, morot och dillstjälkar. Skumma.\n"
       "Låt sjuda under lock ca 1 timme tills köttet är mört. Sila av och spara 5 dl spad.\n"
       "Fräs mjölet i smöret, späd med spad och mjölk och låt koka några minuter.\n"
       "Smaka av såsen med citronsaft och socker och rör ner hackad dill. Lägg i köttet i bitar."),
    ("Janssons frestelse", "Fisk", "Fest", 6, [
        ("230", 1000, *G),
        ("344", 2, "st", 160),
        ("1265", 125, *G),
        ("1715", 3, "dl", 100),
        ("150", 1, "dl", 100),
        ("188", 2, "msk", 9),
        ("29", 2, "msk", 15),
    ], "Skala potatisen och skär den i tunna stavar. Skiva löken och fräs den mjuk i hälften av smöret.\n"
       "Varva potatis, lök och ansjovis i en smord form, med potatis överst.\n"
       "Häll över grädde, mjölk och lite av ansjovisspadet. Strö över ströbröd och klickar av smör.\n"
       "Grädda i 225 grader i ca 50 minuter tills potatisen är mjuk."),
]


def whole(x):
    # Half away from zero, as the program rounds the stored grams.
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


def ingredient_list(ingredients):
    entries = []
    for code, amount, unit, per_unit in ingredients:
        entries.append(f"{code}!{whole(amount * per_unit)}/{whole(per_unit)}@{unit};")
    return "".join(entries) + "0!0/0@port;"


def main():
    out = csv.writer(sys.stdout, delimiter=";", lineterminator="\n")
    out.writerow(["Rubrik", "Grupp1", "Grupp2", "GrundPort", "kodgram", "Beskrivning"])
    for title, group1, group2, portions, ingredients, method in RECIPES:
        out.writerow([title, group1, group2, portions, ingredient_list(ingredients), method])


if __name__ == "__main__":
    main()
