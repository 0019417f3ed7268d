// "Pasar a Informe" of the bolted-joint frame: the pieces of each page written to the project's
// report folder and entered in the report tree.
//
// A piece is a grid written as an HTML page (its style inside the page), a picture written as a
// JPEG, the M-V chart written as a drawing (".svg"), or a picture file of the program's folders
// that is only linked. Each is entered under three titles: the joint's description, the caption of
// the page being sent and the piece's own heading. Files of the same name are replaced.
//
// Joint messages read here (app::MensajesUniones): 5, 10, 14 … 28, 31, 32, 45, 56, 81, 82 (the
// headings and name parts below). A message the language lacks reads as an empty text.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "ui/dataset.hpp"

namespace joints {

namespace {

// The pages sent with ToolButton6 down, and the page of the plate results.
constexpr int kPrimeraPagina = 0;
constexpr int kPaginaChapa = 5;

std::string sin(const std::string& s, const char* que) { return sustituye_todo(s, que, ""); }
std::string cambia(const std::string& s, const char* de, const char* a) {
  return sustituye_todo(s, de, a);
}
// A control's caption as a heading: without its ":".
std::string rotulo(const ui::Control& c) { return sin(c.Caption, ":"); }

bool es_tipo(int tipo, std::initializer_list<int> tipos) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

// One run of the button: where the pieces go and what they are entered under.
class Envio {
 public:
  Envio(TFrGoltUniones& m, std::string carpeta, std::string descripcion)
      : m_(m), carpeta_(std::move(carpeta)), descripcion_(std::move(descripcion)) {}

  std::string pagina;  // the caption of the page being sent

  void tabla(const ui::DBGrid& rejilla, const std::string& nodo, const std::string& nombre) {
    const std::string archivo = carpeta_ + nombre + ".html";
    escribe_rejilla_html(rejilla, archivo, nombre);
    entra(nodo, archivo, "");
  }
  // An empty picture has nothing to send.
  void imagen(const ui::Image& imagen, const std::string& nodo, const std::string& nombre,
              const std::string& titulo) {
    if (imagen.Picture.Empty()) return;
    const std::string archivo = carpeta_ + nombre + ".jpg";
    guarda_imagen_jpeg(imagen.Picture, archivo);
    entra(nodo, archivo, titulo);
  }
  void grafico(ui::Chart& grafico, const std::string& nodo, const std::string& nombre,
               const std::string& titulo) {
    const std::string archivo = carpeta_ + nombre + ".svg";
    grafico.exporta(archivo, ui::FormatoImagen::SVG);
    entra(nodo, archivo, titulo);
  }
  // An existing file, entered as it is.
  void enlace(const std::string& archivo, const std::string& nodo, const std::string& titulo) {
    if (archivo.empty() || !existe_fichero(archivo)) return;
    entra(nodo, archivo, titulo);
  }

 private:
  void entra(const std::string& nodo, const std::string& archivo, const std::string& titulo) {
    if (m_.AnadeAlInforme) m_.AnadeAlInforme({descripcion_, pagina, nodo}, archivo, titulo);
  }

  TFrGoltUniones& m_;
  std::string carpeta_;
  std::string descripcion_;
};

// The pictures of the joint's series beside its scheme picture (and in the folders below): the
// photographs numbered from 1, then the drawings numbered from 1 again.
void enlaza_esquemas(Envio& envio, const std::string& esquema, const std::string& nodo,
                     const std::string& prefijo) {
  if (esquema.empty()) return;
  std::string archivo, carpeta;
  separa_ruta_archivo(esquema, archivo, carpeta);
  if (longitud(archivo) <= 4) return;
  std::string raiz = copia(archivo, 1, longitud(archivo) - 4);
  const int guion = posicion("_", raiz);
  if (guion > 0) raiz = copia(raiz, 1, guion - 1);
  if (raiz.empty()) return;
  for (const char* extension : {".jpg", ".svg"}) {
    TListaTextos lista;
    busca_archivos_recursivo(carpeta, raiz + "_*" + extension, faAnyFile, lista, true, true);
    for (size_t i = 0; i < lista.size(); ++i)
      envio.enlace(lista[i], nodo, prefijo + std::to_string(i + 1));
  }
}

}  // namespace

void TFrGoltUniones::ToolButton5Click() {
  const int tipo = TipoUnion();
  if (tipo == 0) return;
  const bool frontal = tipo / 100 == 1;
  TMiDM1* dm = MiDM1;

  const std::string proyecto =
      CarpetaProyectoActual.empty() ? ::CarpetaProyecto : CarpetaProyectoActual;
  const std::string carpeta = proyecto + "Memoria\\";
  if (!existe_carpeta(carpeta)) crea_ruta_carpetas(proyecto + "Memoria");

  const std::string prefijo = (frontal ? ToolButton1 : ToolButton3)->Caption + " " +
                              mensaje_uniones(10) + " " + mensaje_uniones(32) + " ";
  Envio envio(*this, carpeta, sin(JvRollOut1->Hint, "&"));

  const int recordada = PageControl1->ActivePageIndex();
  std::vector<int> paginas;
  if (ToolButton6->Down)
    for (int p = kPrimeraPagina; p <= kPaginaChapa; ++p) paginas.push_back(p);
  else
    paginas.push_back(recordada);

  auto pagina0 = [&] {
    const std::string perfil = recorta(ComboBoxEx2->Text);
    const std::string perfil_ = cambia(perfil, " ", "_");
    envio.tabla(*DBGrid15, mensaje_uniones(14), prefijo + mensaje_uniones(14));
    envio.imagen(*Image1, mensaje_uniones(17), prefijo + " " + perfil_,
                 mensaje_uniones(21) + " " + perfil);
    envio.tabla(*DBGrid1, mensaje_uniones(17), mensaje_uniones(21));
    envio.imagen(*Image2, mensaje_uniones(31), prefijo + perfil_,
                 sin(JvRollOut1->Hint + " " + perfil + " " + ComboBoxEx1->Text, "&"));
    enlaza_esquemas(envio, Image3->HelpKeyword, mensaje_uniones(31), prefijo);
    envio.tabla(
        *DBGrid2,
        mensaje_uniones(frontal ? 24 : 81) + " - " + mensaje_uniones(18) + ": " + ComboBoxEx3->Text,
        prefijo + mensaje_uniones(24));
    const std::string distancias = mensaje_uniones(5) + " - " + mensaje_uniones(19);
    envio.tabla(frontal ? *DBGrid7 : *DBGrid6, distancias, prefijo + distancias);
    if (es_tipo(tipo, {kUnionF01B, kUnionF01BC, kUnionF10B, kUnionF20B})) {
      const std::string nodo =
          mensaje_uniones(5) + " - " + mensaje_uniones(tipo == kUnionF20B ? 82 : 45);
      envio.tabla(*DBGrid8, nodo, prefijo + nodo);
    }
    if (es_tipo(tipo, {kUnionF00BC, kUnionF01BC, kUnionL00BC})) {
      const std::string armadura =
          mensaje_uniones(25) + " - " + mensaje_uniones(18) + ": " + ComboBoxEx5->Text;
      envio.tabla(*DBGrid11, armadura, sin(prefijo + armadura + " " + mensaje_uniones(15), ":"));
      envio.tabla(*DBGrid12, armadura, sin(prefijo + armadura + mensaje_uniones(16), ":"));
      const std::string losa =
          mensaje_uniones(26) + " - " + mensaje_uniones(27) + ": " + ComboBoxEx6->Text;
      envio.tabla(*DBGrid13, losa, sin(prefijo + losa, ":"));
      if (tipo == kUnionL00BC)
        envio.tabla(*DBGrid16, losa, sin(prefijo + losa + mensaje_uniones(16), ":"));
    }
    // One bolt-property table per bolt row: each move of the bolt table refreshes it and its
    // caption (Label7).
    if (dm != nullptr && dm->Tornillos->Active()) {
      ui::DataSet& tornillos = *dm->Tornillos;
      for (tornillos.First(); !tornillos.Eof(); tornillos.Next()) {
        const std::string fila = Label7->Caption;
        envio.tabla(*DBGrid4,
                    mensaje_uniones(28) + " - " + mensaje_uniones(27) + ": " + ComboBoxEx4->Text +
                        " - " + fila,
                    mensaje_uniones(28) + " - " + fila);
      }
    }
    const std::string tornillos = mensaje_uniones(28) + " - " + mensaje_uniones(5);
    envio.tabla(*DBGridDistTR, tornillos, tornillos);
    if (frontal) envio.tabla(*DBGrid9, mensaje_uniones(22), mensaje_uniones(22));
  };

  auto pagina1 = [&] {
    struct Fila {
      ui::GroupBox* grupo;
      ui::GroupBox* cajas[4];
      ui::DBGrid* rejillas[4];
    };
    const Fila filas[] = {
        {GroupBox2,
         {GroupBox5, GroupBox6, GroupBox7, GroupBox8},
         {JvDBUltimGrid2, JvDBUltimGrid5, JvDBUltimGrid6, JvDBUltimGrid7}},
        {GroupBox3,
         {GroupBox9, GroupBox10, GroupBox11, GroupBox12},
         {JvDBUltimGrid3, JvDBUltimGrid8, JvDBUltimGrid9, JvDBUltimGrid10}},
        {GroupBox4,
         {GroupBox13, GroupBox14, GroupBox15, GroupBox16},
         {JvDBUltimGrid4, JvDBUltimGrid11, JvDBUltimGrid12, JvDBUltimGrid13}},
    };
    const int cuantas = tipo == kUnionFB ? 3 : 2;
    for (int f = 0; f < cuantas; ++f)
      for (int k = 0; k < 4; ++k) {
        const std::string nodo = rotulo(*filas[f].grupo) + rotulo(*filas[f].cajas[k]);
        envio.tabla(*filas[f].rejillas[k], nodo, prefijo + nodo);
      }
  };

  auto pagina2 = [&] {
    if (es_tipo(tipo, {kUnionF10B, kUnionF20B})) {
      const std::string nodo = sin(mensaje_uniones(56), ":");
      envio.tabla(*JvDBUltimGrid29, nodo, cambia(prefijo + nodo, "/", "_"));
    }
    if (!es_tipo(tipo, {kUnionFB, kUnionF00B, kUnionF01B, kUnionF00BC, kUnionF01BC, kUnionL00B,
                        kUnionL00BC}))
      return;
    const std::string resistencia = rotulo(*GroupBox21);
    envio.tabla(*JvDBUltimGrid14, resistencia, cambia(resistencia, "/", "_"));
    const std::string interaccion = rotulo(*GroupBox22);
    envio.tabla(*JvDBUltimGrid15, interaccion, cambia(interaccion, "/", "_"));
    // The chart is named after the first line of its title (the heading without a title).
    std::string nombre = ChartNM1->Title.Text.Count() > 0 ? ChartNM1->Title.Text[0] : std::string();
    if (recorta(nombre).empty()) nombre = interaccion;
    envio.grafico(*ChartNM1, interaccion, cambia(cambia(nombre, "/", "_"), ":", " "),
                  rotulo(*GroupBox23));
  };

  auto pagina3 = [&] {
    auto caja = [&](ui::GroupBox& grupo, const ui::DBGrid& rejilla, const std::string& extra = "") {
      const std::string nodo = rotulo(grupo) + extra;
      envio.tabla(rejilla, nodo, prefijo + nodo);
    };
    caja(*GroupBox27, *DBGridEluEsfTR);
    caja(*GroupBox26, *DBGridEluResTR);
    if (tipo == kUnionFB) caja(*GroupBox36, *DBGridEluPalanca);
    if (es_tipo(tipo, {kUnionF00BC, kUnionF01BC, kUnionL00BC})) caja(*GroupBox28, *DBGridEluArm);
    if (tipo == kUnionL00BC) {
      caja(*GroupBox41, *DBGridEluEsfLosa);
      caja(*GroupBox42, *DBGridEluResLosa);
    }
    if (frontal) {
      caja(*GroupBox29, *DBGridEluEsfPerfil);
      caja(*GroupBox30, *DBGridEluResPerfil);
    }
    caja(*GroupBox31, *DBGridEluEquilibrio);
    caja(*GroupBox32, *JvDBUltimGrid24, frontal ? std::string() : " - " + rotulo(*Label48));
  };

  auto pagina4 = [&] {
    const std::string solicitaciones = rotulo(*GroupBox34);
    envio.tabla(*JvDBUltimGrid26, solicitaciones, cambia(prefijo + solicitaciones, ",", "_"));
    if (frontal) {
      const std::string rozamiento = rotulo(*GroupBox33);
      envio.tabla(*JvDBUltimGrid25, rozamiento, prefijo + rozamiento);
    }
  };

  auto pagina5 = [&] {
    if (frontal) {
      const std::string chapa = rotulo(*GroupBox35);
      envio.tabla(*JvDBUltimGrid27, chapa, cambia(prefijo + chapa, ",", "_"));
      envio.enlace(Image4->HelpKeyword, chapa, chapa);
    } else {
      const std::string chapa = rotulo(*GroupBox38);
      envio.tabla(*JvDBUltimGrid30, chapa, cambia(prefijo + chapa, "/", "_"));
    }
  };

  auto envia = [&] {
    for (int p : paginas) {
      // The cover plates of the splices and the pin have their own last page, which holds the
      // plate results they send as page 5.
      int pieza = p;
      ui::TabSheet* hoja = PageControl1->Pages(p);
      if (hoja == CHAPA) {
        if (frontal) continue;
        pieza = kPaginaChapa;
      } else if (pieza == kPaginaChapa && !frontal) {
        hoja = CHAPA;
      }
      PageControl1->SetActivePage(hoja);
      muestra_pagina(hoja);
      envio.pagina = hoja->Caption;
      switch (pieza) {
        case 0:
          pagina0();
          break;
        case 1:
          pagina1();
          break;
        case 2:
          pagina2();
          break;
        case 3:
          pagina3();
          break;
        case 4:
          pagina4();
          break;
        case kPaginaChapa:
          pagina5();
          break;
        default:
          break;
      }
    }
  };

  try {
    envia();
  } catch (...) {
    PageControl1->SetActivePageIndex(recordada);
    throw;
  }
  PageControl1->SetActivePageIndex(recordada);
  muestra_pagina(PageControl1->ActivePage());
}

}  // namespace joints
