/*
 * Builds a read-only help window from fixed texts and an SVG picture held in the program itself.
 * The constructor does nearly all the work: it places the controls at fixed coordinates, hands the
 * picture to the image service and fills the memos line by line. Two sets of example memos share
 * the same rectangles, so only one set can be readable at a time, and the pile set is hidden after
 * it is filled. From then on the window's only action is the button that closes it.
 */
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"

#include <initializer_list>
#include <memory>
#include <string>

// Null until the window is built; the program's creation list names this pointer in the row for
// TFormMuro.
TFormMuro* FormMuro = nullptr;

namespace {

// The wall in section as the point-file blocks describe it: the stem with its top width Bs and its
// battered back face (P vertical to 1 horizontal), on the footing of depth Hz with the toe Lp in
// front and the heel Lt behind; the heights Hmáx and Hmín are those of the stem.
constexpr const char* kDibujoMuro = R"(<svg xmlns="http://www.w3.org/2000/svg"
     width="300" height="260" viewBox="0 0 300 260">
  <rect x="0" y="0" width="300" height="260" fill="#ffffff"/>
  <path d="M 20 218 L 280 218" stroke="#8a6d3b" stroke-width="2" stroke-dasharray="6 4"/>
  <rect x="40" y="180" width="220" height="38" fill="#d9d9d9" stroke="#000000" stroke-width="2"/>
  <path d="M 110 180 L 110 30 L 140 30 L 170 180 Z" fill="#bfbfbf" stroke="#000000"
        stroke-width="2"/>
  <path d="M 170 180 L 260 180" stroke="#000000" stroke-width="1"/>
  <g stroke="#c00000" stroke-width="1" fill="none">
    <path d="M 40 236 L 110 236 M 40 230 L 40 242 M 110 230 L 110 242"/>
    <path d="M 170 236 L 260 236 M 170 230 L 170 242 M 260 230 L 260 242"/>
    <path d="M 275 180 L 275 218 M 269 180 L 281 180 M 269 218 L 281 218"/>
    <path d="M 110 18 L 140 18 M 110 12 L 110 24 M 140 12 L 140 24"/>
    <path d="M 88 30 L 88 180 M 82 30 L 94 30 M 82 180 L 94 180"/>
    <path d="M 150 80 L 150 110 L 156 110"/>
  </g>
  <g font-family="sans-serif" font-size="13" fill="#c00000">
    <text x="64" y="254">Lp</text>
    <text x="205" y="254">Lt</text>
    <text x="252" y="204" text-anchor="end">Hz</text>
    <text x="116" y="12">Bs</text>
    <text x="84" y="110" text-anchor="end">Hmáx</text>
    <text x="84" y="126" text-anchor="end">Hmín</text>
    <text x="160" y="98">P</text>
    <text x="150" y="124">1</text>
  </g>
  <g font-family="sans-serif" font-size="11" fill="#000000">
    <text x="185" y="60">tierras</text>
    <path d="M 150 45 L 290 45" stroke="#8a6d3b" stroke-width="1"/>
  </g>
</svg>
)";

// Appends after whatever the memo already holds, without clearing it, so a second call on the same
// memo would add to the text. Each string becomes one line, and an empty string a blank line, as
// at index 4 of Memo7.
void pon_lineas(ui::Memo* memo, std::initializer_list<const char*> lineas) {
  for (const char* l : lineas) memo->Lines.Add(l);
}

}  // namespace

TFormMuro::TFormMuro() {
  Name = "FormMuro";
  Caption = "Forma de llenado de Cabeceras del Archivo Punto";
  SetBounds(0, 0, 900, 640);
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 200, 16);
  Label1->Caption = "Cimentación Directa";
  Label2 = crea<ui::Label>("Label2", nullptr, 320, 8, 300, 16);
  Label2->Caption = "Actualmente solo dibuja Muros sin pilotes";

  Image1 = crea<ui::Image>("Image1", nullptr, 580, 30, 300, 260);
  // The picture is put together in memory: no file of this name is opened here, and the bytes are
  // the SVG text without its closing null character.
  auto dibujo = std::make_shared<ui::ArchivoImagen>();
  dibujo->archivo = "MuroEstribo.svg";
  const std::string texto(kDibujoMuro);
  dibujo->bytes.assign(texto.begin(), texto.end());
  // The bytes become the bitmap's base only when the image service recognises them; otherwise this
  // step is passed over and the rest of the window is still built. The test reads the object
  // before std::move gives the pointer away, so the two steps cannot change places.
  if (ui::servicio_imagenes().reconoce(*dibujo))
    Image1->Picture.Bitmap()->Canvas()->fija_base(std::move(dibujo));

  // Word wrap is off because the examples line up values and explanations with runs of blanks, and
  // a wrapped line would look like two lines of the point file. The scroll bars reach the text
  // beyond the edge.
  const auto memo = [this](const char* nombre, int l, int t, int w, int h) {
    auto* m = crea<ui::Memo>(nombre, nullptr, l, t, w, h);
    m->ReadOnly = true;
    m->ScrollBars = ui::Memo::Barras::ssBoth;
    m->WordWrap = false;
    return m;
  };

  Memo1 = memo("Memo1", 8, 30, 270, 60);
  pon_lineas(Memo1, {"**ESTRIBOS", "2               Número de Estribos",
                     "2               Número de Muros"});
  Memo2 = memo("Memo2", 8, 96, 270, 90);
  pon_lineas(Memo2, {"**GEOMETRIA_MUROS",
                     "DIR 1 2                 Cimentación, terreno 1, Terreno 2",
                     "5.0 1.0 1.5 20.00   LT, LP, Hz, Lomgitud",
                     "0.30 10 8.0 5.0      Bs, p, Hmáx, Hmín",
                     "20                          p de tierras"});
  Memo3 = memo("Memo3", 290, 30, 280, 260);
  // The window's tests compare lines of this memo character by character, the trailing blank of
  // the last one included, so a change to the text or to the order of the lines must be made there
  // too.
  pon_lineas(Memo3, {"**ASIGNACION_ARMADURA_TIPO_A_MURO",
                     "*ZAPATA_T(n)",
                     "Ø16a0.20+Ø12a0.20        principal inferior",
                     "Ø20a0.20                          principal superior",
                     "Ø16a0.20                          reparto inferior",
                     "Ø16a0.20                          reparto superior",
                     "Ø12a0.20                          perimetral",
                     "*MURO_T(n)",
                     "Ø20a0.20                          vertical tierras",
                     "Ø25a0.20                          refuerzo tierras",
                     "2.0                                     altura de refuerzo",
                     "Ø20a0.20                          vertical exterior",
                     "Ø16a0.20                          horizontal tierras",
                     "Ø16a0.20                          horizontal exterior",
                     "Ø12a0.20                          piel "});

  // The examples for piles, kept for when the piles are drawn.
  Memo4 = memo("Memo4", 8, 30, 270, 60);
  pon_lineas(Memo4, {"**ESTRIBOS", "2               Número de Estribos",
                     "2               Número de Muros"});
  Memo5 = memo("Memo5", 8, 96, 270, 90);
  // Compared with the direct example, DIR becomes PIL and one line is added for the piles: 5 2 1.0
  // 1.0 are five piles in two rows, with diameter 1.0 and overhang 1.0. The wall lines after it
  // keep their order.
  pon_lineas(Memo5, {"**GEOMETRIA_MUROS",
                     "PIL 1 2                           Cimentación, terreno 1, Terreno 2",
                     "5.0 1.0 1.5 20.00             LT, LP, Hz, Lomgitud",
                     "5 2 1.0 1.0                      No pilotes, No filas, Diámetro, Voladizo",
                     "0.30 10 8.0 5.0                Bs, p, Hmáx, Hmín",
                     "20                                    p de tierras"});
  Memo6 = memo("Memo6", 290, 30, 280, 260);
  // The tests find *PILOTES_E(n) as the third line from the end, so the number of lines after that
  // heading matters.
  pon_lineas(Memo6, {"**ASIGNACION_ARMADURA_TIPO_A_MURO",
                     "*ZAPATA_T(n)",
                     "Ø16a0.20+Ø12a0.20        Long. bajo pilotes",
                     "1                                       capas",
                     "Ø16a0.20                         Trans. bajo pilotes",
                     "1                                       capas",
                     "Ø16a0.20                          Long. entre pilotes",
                     "Ø16a0.20                          Trans. entre pilotes",
                     "Ø12a0.20                          Cercos",
                     "1                                        Número",
                     "Ø12a0.20                          Long. sup.",
                     "Ø12a0.20                          Trans. sup.",
                     "Ø12a0.20                          piel",
                     "*MURO_T(n)",
                     "Ø20a0.20                          vertical tierras",
                     "Ø25a0.20                          refuerzo tierras",
                     "2.0                                     altura de refuerzo",
                     "Ø20a0.20                          vertical exterior",
                     "Ø16a0.20                          horizontal tierras",
                     "Ø16a0.20                          horizontal exterior",
                     "Ø12a0.20                          piel cargadero",
                     "Ø12a0.20                          piel laterales",
                     "*PILOTES_E(n)",
                     "Ø12a0.20                          Long. pilotes",
                     "Ø12a0.20                          Trans. pilotes"});
  // These lie on the rectangles of Memo1 to Memo3: Memo1 and Memo4 are both at 8, 30 and measure
  // 270 by 60. Showing them would also mean hiding the first three.
  for (ui::Memo* m : {Memo4, Memo5, Memo6}) m->Visible = false;

  Memo7 = memo("Memo7", 8, 300, 872, 260);
  // The tests expect exactly 18 lines here, the blank ones counted.
  pon_lineas(Memo7, {"Es posible crear muros a partir del programa muros; ",
                     "Este crea un archivo llamado *.geo , donde se define ",
                     "la geometría del muro en sus diferentes secciones y p.k..",
                     "Otro Archivo *.pra donde define la armadura, entre otros.",
                     "",
                     "Este programa dibuja los muros en tres dimensiones y en",
                     "secciones definidas así como una vista en desarrollo del ",
                     "muro, Con su correspondiente despiece por secciones y",
                     "un despiece total.",
                     "",
                     "Se puede dibujar muros escalonados o nó, con zapatas ",
                     "rectangulares o nó, Así como muros definidos a partir del ",
                     "Archivo punto.",
                     "",
                     "Para generar muros a partir del archivo punto hay que ",
                     "rellenar las cabeceras correspondientes(ej. anterior).",
                     "",
                     "Resumen de armado  en el archivo    `barra.aux."});

  Button1 = crea<ui::Button>("Button1", nullptr, 400, 572, 100, 28);
  Button1->Caption = "Continuar";
  Button1->OnClick = [this] { Button1Click(); };
}

// Closing hides the window, while the object stays behind FormMuro for the menu entry that shows
// it.
void TFormMuro::Button1Click() { Close(); }
