/*
 * Carries the game's calls out to the Java host activity through JNI. A JavaHost method makes a
 * Call, which opens a frame of local references and looks the method up, then asks isFound or
 * canAnswer whether that worked, and only then runs it. The Call ends with that one method, so an
 * answer must be copied into a native value before then.
 */
#include "jni/JavaHost.h"

#include "jni/JavaStrings.h"
#include "services/Log.h"

using namespace engine;

namespace jni {
namespace {

// One call of a method of the host activity. Every local reference that is made while it lives is released
// with it, and no exception outlasts the step that raised it.
class Call {
public:
    // Must fit the call made later: run, askFlag and askText need a static method,
    // runOnBareInstance an instance one.
    enum class Kind { Static, Instance };

    Call(JNIEnv& env, Kind kind, const char* name, const char* signature) : env(env), name(name) {
        // Enough for writeProtected when Java throws: the class, two strings, the exception, its
        // class, the class of that class and its name make seven.
        constexpr jint mostReferences = 8;
        hasFrame = env.PushLocalFrame(mostReferences) == JNI_OK;
        activity = hasFrame ? env.FindClass(HOST_ACTIVITY_PATH) : nullptr;
        if (activity) {
            method = kind == Kind::Static ? env.GetStaticMethodID(activity, name, signature)
                                          : env.GetMethodID(activity, name, signature);
        }
        // A failed lookup leaves an exception pending, and JNI allows few calls until it is
        // cleared. Afterwards the null method tells of the failure.
        env.ExceptionClear();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
        // Without a frame of its own, popping would release one that belongs to the caller.
        if (hasFrame) {
            env.PopLocalFrame(nullptr);
        }
    }

    // For a method without a result. Logs one that is missing.
    bool isFound() const {
        if (!method) {
            logError("drubo7: FAIL: getMethodInfo {} in callJavaMethod", name);
        }
        return method;
    }

    // Likewise, for a method with a result.
    bool canAnswer() const {
        if (!method) {
            logError("drubo7: cannot receive JAVA {}() result", name);
        }
        return method;
    }

    // Null when there is no memory for it.
    jstring argument(const std::string& text) const {
        const jstring string = toJava(env, text);
        return hasThrown() ? nullptr : string;
    }

    // Clears the exception. The log names only its class, because its message may quote a token.
    bool hasThrown() const {
        const jthrowable thrown = env.ExceptionOccurred();
        if (thrown) {
            // Cleared before classNameOf, which makes JNI calls of its own.
            env.ExceptionClear();
            logError("drubo7: JAVA {}() threw {}", name, classNameOf(thrown));
        }
        return thrown;
    }

    // The arguments travel as C varargs, so the compiler does not check them against the
    // signature: they must be JNI values of the types it names.
    template <typename... Arguments>
    void run(Arguments... arguments) const {
        env.CallStaticVoidMethod(activity, method, arguments...);
        hasThrown();
    }

    void runOnBareInstance() const {
        if (const jobject instance = env.AllocObject(activity)) {
            env.CallVoidMethod(instance, method);
        }
        // Covers both a failed allocation and an exception from the method.
        hasThrown();
    }

    bool askFlag() const {
        const bool answer = env.CallStaticBooleanMethod(activity, method);
        // Checked even when the answer is false, since a pending exception must be cleared and the
        // value means nothing after one.
        return !hasThrown() && answer;
    }

    template <typename... Arguments>
    std::string askText(Arguments... arguments) const {
        const jobject answer = env.CallStaticObjectMethod(activity, method, arguments...);
        // The text is copied here, before the frame releases the answer. A null answer reads as
        // empty.
        return hasThrown() ? "" : fromJava(env, static_cast<jstring>(answer));
    }

private:
    // The class of a class object is java.lang.Class, whose getName yields a name such as
    // java.lang.IllegalStateException. If naming fails, that exception is dropped too and the name
    // is empty.
    std::string classNameOf(jobject object) const {
        const jclass type = env.GetObjectClass(object);
        const jmethodID getName =
            env.GetMethodID(env.GetObjectClass(type), "getName", "()Ljava/lang/String;");
        const jobject className = getName ? env.CallObjectMethod(type, getName) : nullptr;
        env.ExceptionClear();
        return fromJava(env, static_cast<jstring>(className));
    }

    JNIEnv& env;
    const char* name;
    bool hasFrame = false;
    jclass activity = nullptr;
    jmethodID method = nullptr;
};

} // namespace

bool JavaHost::isConnected() {
    const Call call(env, Call::Kind::Static, "isConnected", "()Z");
    return call.canAnswer() && call.askFlag();
}

std::string JavaHost::getApplicationVersion() {
    const Call call(env, Call::Kind::Static, "getApplicationVersion", "()Ljava/lang/String;");
    return call.canAnswer() ? call.askText() : "";
}

std::string JavaHost::readProtected(const std::string& name) {
    const Call call(env, Call::Kind::Static, "readProtected", "(Ljava/lang/String;)Ljava/lang/String;");
    return call.canAnswer() ? call.askText(call.argument(name)) : "";
}

void JavaHost::writeProtected(const std::string& name, const std::string& value) {
    const Call call(env, Call::Kind::Static, "writeProtected", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (call.isFound()) {
        call.run(call.argument(name), call.argument(value));
    }
}

void JavaHost::callJavaMethod(const char* name) {
    constexpr auto signature = "()V";
    logDebug("drubo7: call JavaMethod with {} className, {} methodName, {} methodAttr", HOST_ACTIVITY_PATH,
             name, signature);
    const Call call(env, Call::Kind::Instance, name, signature);
    if (call.isFound()) {
        call.runOnBareInstance();
    }
}

void JavaHost::passText(const char* name, const std::string& text) {
    const Call call(env, Call::Kind::Static, name, "(Ljava/lang/String;)V");
    if (call.isFound()) {
        call.run(call.argument(text));
    }
}

} // namespace jni
