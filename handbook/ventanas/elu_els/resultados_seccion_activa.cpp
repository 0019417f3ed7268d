// What the ULS and SLS pages show of the active section, forgotten when another section (or the
// same profile in another steel) becomes the active one: every class, resistance, diagram and
// stress they show was computed for the section that was active then. The pages keep what the
// user typed on them (forces, load points, panel length, general data) and the next run fills
// them for the section now active.

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"

namespace app {

void TGOLTF1::OlvidaResultadosSeccion() {
  // The class page: its table, the class and the picture.
  if (ClientDataSetELU1 != nullptr) olvida_resultados_tabla(*ClientDataSetELU1);
  if (LabelELU2 != nullptr) LabelELU2->Caption.clear();
  if (ImageELU1 != nullptr) pinta_blanco_imagen(*ImageELU1);

  // The resistance checks and the SLS stress analysis.
  for (TFrameELU1* marco : {FrameNRdTraccion, FrameNRdCompresion, FrameMyPos, FrameMyNeg,
                            FrameMzPos, FrameMzNeg})
    if (marco != nullptr) marco->OlvidaResultados();
  // The SLS analysis reads its N and M, as typed, from these two fields of its result row.
  if (FrameTensionesELS != nullptr) FrameTensionesELS->OlvidaResultados({"My [kNm]", "Mz [kNm]"});
  if (FrameCortante != nullptr) FrameCortante->OlvidaResultados();
  for (TFrameELU_2* marco : {FrameInteraccion, FrameMyMz, FrameMyVz})
    if (marco != nullptr) marco->OlvidaResultados();

  // The web table of the general data and of the shear check is built again for the new section.
  if (DataModule1 != nullptr) olvida_resultados_tabla(*DataModule1->ClientDataSetAlmas1);
  ReconstruirTablaChapas = 1;
  if (FrameDatosGenerales != nullptr)
    for (ui::Image* imagen : {FrameDatosGenerales->Image1, FrameDatosGenerales->Image2,
                              FrameDatosGenerales->Image3})
      pinta_blanco_imagen(*imagen);

  // The moment-curvature diagram and its points.
  if (Chart1 != nullptr)
    for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Clear();
  if (auto* puntos = dynamic_cast<ui::DataSet*>(FindComponent("ClientDataSet2")))
    olvida_resultados_tabla(*puntos);

  // What the runs left out of local buckling, beside each box.
  for (ui::CheckBox* casilla :
       {CheckBoxNNeg1, CheckBoxMyuPos1, CheckBoxMyuNeg1, CheckBoxMzuPos1, CheckBoxMzuNeg1,
        CheckBoxELS1, CheckBoxMomCurv1, CheckBoxIntNMy1, CheckBoxIntMyMz1, CheckBoxNMyVz1})
    if (casilla != nullptr) borra_aviso_abolladura(*this, *casilla);
}

}  // namespace app
