#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"
#include "host_model/variant.h"

namespace korvane {

// The ties of a drawing. A tie joins a subject graphic to a subordinate one
// and names the tie server that keeps them consistent; the host keeps a tie
// in each direction for every tied pair.
class ITies {
  public:
    virtual ~ITies() = default;

    // Makes the forward and the reverse tie and calls the server's AddTie.
    // Raises HostError (and leaves no tie) when the server reports an error.
    virtual TiePtr Add(const std::string& tieServerProgId, const GraphicPtr& subject,
                       const GraphicPtr& subordinate, std::int32_t flags1, std::int32_t flags2) = 0;
    // The tie from subject to subordinate; raises when there is none.
    virtual TiePtr Item(std::int32_t subjectId, std::int32_t subordinateId) = 0;
    virtual std::int32_t Count() = 0;
};

class ITie {
  public:
    virtual ~ITie() = default;

    virtual GraphicPtr Subject() = 0;
    virtual GraphicPtr Subordinate() = 0;
    // Adds a parameter named by the tie method; a parameter of the same name
    // is replaced. The value is kept exactly as given.
    virtual TieParameterPtr AddParameter(const std::string& tieMethodName, double weight,
                                         const Variant& value) = 0;
    virtual TieParameterPtr Parameter(std::int32_t index) = 0;
    virtual std::int32_t ParameterCount() = 0;
};

class ITieParameter {
  public:
    virtual ~ITieParameter() = default;
    virtual Variant Value() = 0;
    virtual void SetValue(const Variant& value) = 0;
};

// What the host hands a tie server in Initialize.
class ITieMethod {
  public:
    virtual ~ITieMethod() = default;
    virtual std::string Name() = 0;
};

}  // namespace korvane
