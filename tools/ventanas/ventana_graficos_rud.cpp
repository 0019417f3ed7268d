#include "tools/ventanas/ventana_graficos_rud.hpp"

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/lectores_planta_tablero.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace tools {

TQVpGraficosF* QVpGraficosF = nullptr;

TQVpGraficosF::TQVpGraficosF() {
  Name = "QVpGraficosF";
  Caption = kTituloGraficosRud;
  SetBounds(0, 0, 665, 720);

  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  Imprimir1 = PopupMenu1->Items.Add("Imprimir1", "Imprimir");
  Imprimir1->OnClick = [this] { Imprimir1Click(); };

  Label1 = crea<ui::Label>("Label1", nullptr, 24, 12, 200, 16);
  TrackBar1 = crea<ui::TrackBar>("TrackBar1", nullptr, 240, 4, 393, 30);
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  // The drawing's layout fractions suit an image of the results image's size.
  Image1 = crea<ui::Image>("Image1", nullptr, 24, 40, 609, 593);
  Image1->Center = true;
  Image1->Proportional = true;
  Image1->Stretch = true;
  Image1->PopupMenuControl = PopupMenu1;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 654, 657, 19);
  // The whole width: the line that says why nothing is drawn fits in it.
  StatusBar1->Panels.push_back({"", 657});
  OnShow = [this] { FormShow(); };
}

void TQVpGraficosF::FormShow() {
  if (TipoProyecto != kProyectoTableroMixto) StatusBar1->muestra_estado(kMensajeSinSeccionesTipo);
}

void TQVpGraficosF::TrackBar1Change() {
  // Nothing drawn used to leave an empty window without a word.
  if (TipoProyecto != kProyectoTableroMixto) {
    StatusBar1->muestra_estado(kMensajeSinSeccionesTipo);
    return;
  }
  StatusBar1->muestra_estado("");
  int secciones = 0;
  {
    TArchivoTexto f;
    abre_lectura_zir(f, ArchivoDatos);
    cabecera(kBloqueSeccionesTipoMixta, f, "RUD.LOG");
    secciones = f.lee_entero();
    comprueba_lectura_zir(kBloqueSeccionesTipoMixta, f.nombre());
    f.cierra();
  }
  TrackBar1->Max = secciones - 1;
  // The platform keeps the position within the range.
  if (TrackBar1->Position > TrackBar1->Max) TrackBar1->Position = TrackBar1->Max;
  if (TrackBar1->Position < TrackBar1->Min) TrackBar1->Position = TrackBar1->Min;
  DibujaSeccionMixta();
}

void TQVpGraficosF::DibujaSeccionMixta() {
  if (!Visible) Show();
  // The engines' status texts go to this window's bar while it draws.
  SalidaEstadoInstalada barra(StatusBar1);
  const int tipo = TrackBar1->Position + 1;
  lee_caracteristicas_materiales_tablero(PantallaRUd != nullptr ? PantallaRUd->RichEditResultados
                                                                : nullptr);
  lee_modelo_Ec_tablero();
  seccion_mixta seccion;
  lee_seccion_mixta_tipo(ArchivoDatos, seccion, tipo);
  // Properties with the concrete kept to its compressed zone under the zero strain plane.
  calcula_propiedades_seccion_mixta(seccion, true, 0.0, 0.0);
  calcula_torsion_bredt_seccion(seccion);
  calcula_inercia_transversal_mixta(seccion);
  Image1->Show();
  Label1->Caption = "Sección Tipo Nº " + entero_a_texto(tipo);
  ui::Canvas& lienzo = *Image1->Canvas();
  lienzo.Brush.Color = ui::clWhite;
  lienzo.Brush.Style = ui::EstiloBrocha::bsSolid;
  lienzo.FillRect(lienzo.ClipRect());
  // Laid out in the units of the image's place in the window, as the composite-bridge program's
  // results window lays out its own (the two images stand at the same place); the outlines take
  // this image's pen.
  dibuja_seccion_mixta_propiedades(seccion, *Image1, Image1->Left, Image1->Top, nullptr);
}

void TQVpGraficosF::Imprimir1Click() {}

}  // namespace tools
